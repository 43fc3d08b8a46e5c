#include "pages/player.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/picture_prefetch.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_prefetch.h"
#include "platform/services.h"

#include <QApplication>
#include <QProxyStyle>
#include <QToolTip>

namespace zk {

namespace {

// Hints come 300 ms after the pointer stops and stay 10 s.
class HintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 300;
        if (hint == SH_ToolTip_FallAsleepDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The lesson folder as the teacher knows it: the path given, without a
// trailing separator.
std::string shownFolder(const std::filesystem::path& root) {
    std::filesystem::path path = root.lexically_normal();
    if (path.filename().empty() && path.has_parent_path()) path = path.parent_path();
    return "\"" + path.string() + "\"";
}

constexpr const char* kShownDefinitionFile = "media/defin1.htm";

// What keeps the folder from being read as a lesson, when the definition
// file could not be read.
std::string readFailure(const LessonFolder& folder, const LessonError& error) {
    const std::filesystem::path& root = folder.root();
    std::error_code failed;
    if (!std::filesystem::exists(root, failed))
        return Message::text("The lesson cannot start: the folder %1 does not exist.", {shownFolder(root)});
    if (!std::filesystem::is_directory(root, failed))
        return Message::text("The lesson cannot start: %1 is a file, not a lesson folder.", {shownFolder(root)});
    try {
        if (!std::filesystem::exists(folder.resolve(LessonDocument::kDefinitionFile), failed))
            return Message::text("The lesson cannot start: the folder %1 has no definition file %2.",
                                 {shownFolder(root), kShownDefinitionFile});
    } catch (const LessonError&) {
    }
    return Message::text("The lesson in the folder %1 cannot start: %2", {shownFolder(root), error.what()});
}

}  // namespace

std::optional<std::string> definitionFileFault(const LessonDocument& document) {
    if (document.pageCount() >= 1) return std::nullopt;
    bool blank = true;
    for (const std::string& line : document.lines)
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            // Text holds no control bytes but tabs, page breaks and the old end-of-file mark.
            if (byte < 0x20 && byte != '\t' && byte != '\v' && byte != '\f' && byte != 0x1A)
                return Message::text("is not a text file");
            if (byte != ' ' && byte != '\t') blank = false;
        }
    if (blank) return Message::text("is empty");
    return Message::text("has no page (no line holds \"<page\")");
}

Player::Player(Services& services_, Scheduler& scheduler_, std::filesystem::path lessonFolder,
               const std::function<void(Player&)>& installHandlers)
    : services(services_), scheduler(scheduler_), folder(std::move(lessonFolder)) {
    window = std::make_unique<MainWindow>(*this);
    services.setDialogParent(window.get());
    if (installHandlers) installHandlers(*this);
    startUp();
}

Player::~Player() {
    // Page controls go with the window; the registry only points at them.
    services.setDialogParent(nullptr);
    copy.reset();
    registry.reset();
    window.reset();
}

bool Player::prefetchByDefault() {
    const QByteArray setting = qgetenv("ZELENOKLAS_PREFETCH").trimmed().toLower();
    return setting != "0" && setting != "off";
}

void Player::startUp() {
    // The switches and counters start with the members' own values. The
    // window is centred on the screen, truncating toward zero.
    const QSize screen = services.screenSize();
    int left = (screen.width() - MainWindow::kWidth) / 2;
    int top = (screen.height() - MainWindow::kHeight) / 2;
    // Hints: 14 points, after 300 ms, for 10 s. The style comes first: setting
    // the application's style resets the hint font.
    if (!dynamic_cast<HintStyle*>(QApplication::style())) QApplication::setStyle(new HintStyle);
    QFont hintFont = QToolTip::font();
    hintFont.setPointSize(14);
    QToolTip::setFont(hintFont);
    services.seedRandom();
    window->background->resize(MainWindow::kWidth, MainWindow::kHeight);
    // Small screens get the window at the top.
    if (screen.height() < 801) top = 0;
    window->move(left, top);
    store = std::make_unique<MediaStore>(folder, services, MediaStore::kDecodedCacheBytes, pageDecodeBytes);
    if (prefetchPictures) {
        prefetch = std::make_unique<PicturePrefetch>(prefetchCacheBytes, pageDecodeBytes);
        store->usePrefetch(prefetch.get());
        prefetchStart = std::make_unique<PrefetchStart>(*this);
    }
    registry = std::make_unique<PageRegistry>(*window, services, scheduler);
    try {
        document = std::make_unique<LessonDocument>(*store, services);
    } catch (const LessonError& error) {
        failToStart(readFailure(folder, error));
        return;
    }
    // A definition file without a page used to leave an empty window that
    // said nothing; the teacher is told which folder holds what.
    if (const std::optional<std::string> fault = definitionFileFault(*document)) {
        document.reset();
        failToStart(Message::text("The lesson cannot start: the definition file %1 in the folder %2 %3.",
                                  {kShownDefinitionFile, shownFolder(folder.root()), *fault}));
        return;
    }
    showPage(*this, "", firstPage());
}

int Player::firstPage() {
    if (startPageNumber > 0 && document->page(startPageNumber)) return startPageNumber;
    if (startPage.empty()) return 1;
    const int named = document->pageNumberOf(win1250::fromQString(QString::fromStdString(startPage)));
    if (named >= 1) return named;
    if (startPage.find_first_not_of("0123456789") == std::string::npos && startPage.size() < 6) {
        const int number = std::stoi(startPage);
        if (document->page(number)) return number;
    }
    services.showError(Message::text("The lesson has no page \"%1\"; it starts at page 1.", {startPage}));
    return 1;
}

void Player::failToStart(std::string why) {
    // The window shows no page.
    startFailure = std::move(why);
    services.showError(startFailure);
}

}  // namespace zk
