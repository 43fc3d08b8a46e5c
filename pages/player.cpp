#include "pages/player.h"

#include "pages/main_window.h"
#include "pages/page_builder.h"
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

}  // namespace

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
    registry.reset();
    window.reset();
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
    store = std::make_unique<MediaStore>(folder, services);
    registry = std::make_unique<PageRegistry>(*window, services, scheduler);
    try {
        document = std::make_unique<LessonDocument>(*store, services);
    } catch (const LessonError& error) {
        // The window shows no page.
        services.showError(error.what());
        return;
    }
    showPage(*this, "", 1);
}

}  // namespace zk
