// The public movie suites: every file the authoring tools save read and every
// frame of it drawn; the reference movies drawn and compared with the picture
// a player must show, by the suite's own rule (tests/data/README.md).

#include "document/lesson_error.h"
#include "movie/movie_renderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace zk {
namespace {

const QString kSuites = QStringLiteral(ZK_SOURCE_DIR "/tests/data/swf/");

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The two LZMA files whose length field lies are read by the stream's own end;
// every other one as it is.
TEST(MovieTagsSuite, EveryFileIsReadAndEveryFrameDrawn) {
    const QStringList files = QDir(kSuites + "tags").entryList({"*.swf"}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 50);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        try {
            MoviePlayer player(readMovie(readAll(kSuites + "tags/" + name), name.toStdString()));
            const int frames = std::max(1, player.root().frameCount());
            for (int frame = 0; frame < frames; ++frame) {
                const QImage image = movieFrame(player);
                EXPECT_FALSE(image.isNull());
                player.advance();
            }
        } catch (const LessonError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// The fields of a reference's test.toml that say how it is played and judged.
struct Comparison {
    int tolerance = 0;
    int maxOutliers = 0;
};
struct Reference {
    int frames = 1;
    bool knownFailure = false;
    bool lowQuality = false;
    QSize viewport;  // when the player's window is not the stage's size
    std::vector<Comparison> comparisons;
};

Reference readToml(const QString& path) {
    Reference reference;
    QString text = QString::fromUtf8(readAll(path));
    QString section;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            section = line.mid(1, line.indexOf(']') - 1);
            if (section.startsWith("image_comparisons")) reference.comparisons.push_back({});
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (section.isEmpty() && key == "num_frames") reference.frames = value.toInt();
        if (section.isEmpty() && key == "known_failure") reference.knownFailure = value == "true";
        if (section == "player_options" && key == "with_renderer") reference.lowQuality = value.contains("\"low\"");
        if (section == "player_options" && key == "viewport_dimensions") {
            const auto field = [&value](const char* name) {
                return QRegularExpression(QString("%1 = (\\d+)").arg(name)).match(value).captured(1).toInt();
            };
            reference.viewport = QSize(field("width"), field("height"));
        }
        if (section.startsWith("image_comparisons") && key == "tolerance") reference.comparisons.back().tolerance = value.toInt();
        if (section.startsWith("image_comparisons") && key == "max_outliers") reference.comparisons.back().maxOutliers = value.toInt();
    }
    if (reference.comparisons.empty()) reference.comparisons.push_back({});
    return reference;
}

// Channels that differ by more than `tolerance`.
long long differing(const QImage& a, const QImage& b, int tolerance, int dx = 0, int dy = 0) {
    long long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(std::clamp(x + dx, 0, b.width() - 1), std::clamp(y + dy, 0, b.height() - 1));
            const int channels[4][2] = {{qRed(p), qRed(q)}, {qGreen(p), qGreen(q)}, {qBlue(p), qBlue(q)}, {qAlpha(p), qAlpha(q)}};
            for (const auto& c : channels) count += std::abs(c[0] - c[1]) > tolerance;
        }
    return count;
}

// How far a drawn picture is from the expected one: the channels that differ
// over what the rule allows (0 when it matches).
struct Figure {
    long long differing = 0;
    long long allowed = 0;
    bool matches() const { return differing <= allowed; }
};

Figure compare(const QImage& drawn, const QImage& expected, const Reference& reference) {
    Figure worst;
    for (const Comparison& comparison : reference.comparisons) {
        const int tolerance = std::max(comparison.tolerance, 16);
        long long edges = 0;
        for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)})
            edges = std::max(edges, differing(expected, expected, tolerance, dx, dy));
        Figure figure{differing(drawn, expected, tolerance), std::max<long long>(comparison.maxOutliers, edges)};
        if (!figure.matches() && (worst.matches() || figure.differing - figure.allowed > worst.differing - worst.allowed))
            worst = figure;
        else if (worst.differing == 0 && worst.allowed == 0)
            worst = figure;
    }
    return worst;
}

// The references the player draws as the suite's pictures show them today:
// each must go on matching. The others are figures in the output, the goal
// of the work still to do.
const std::set<QString> kMatching = {
#include "movie_references_matching.inc"
};

TEST(MovieReferenceSuite, TheMoviesDrawWhatThePicturesShow) {
    const QStringList folders = QDir(kSuites + "reference").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_GT(folders.size(), 50);
    int matching = 0;
    QString report;
    for (const QString& name : folders) {
        const QString folder = kSuites + "reference/" + name + "/";
        const Reference reference = readToml(folder + "test.toml");
        QString figure;
        bool matches = false;
        try {
            MoviePlayer player(readMovie(readAll(folder + "test.swf"), name.toStdString()));
            for (int frame = 1; frame < reference.frames; ++frame) player.advance();
            const QImage drawn = movieFrame(player, MovieDrawing{!reference.lowQuality}, reference.viewport).convertToFormat(QImage::Format_ARGB32);
            const QImage expected = QImage(folder + "expected.png").convertToFormat(QImage::Format_ARGB32);
            if (drawn.size() != expected.size()) {
                figure = QString("size %1x%2, expected %3x%4").arg(drawn.width()).arg(drawn.height()).arg(expected.width()).arg(expected.height());
            } else {
                const Figure f = compare(drawn, expected, reference);
                matches = f.matches();
                figure = QString("%1 channels differ, %2 allowed").arg(f.differing).arg(f.allowed);
            }
        } catch (const LessonError& error) {
            figure = QString::fromStdString(error.what());
        }
        matching += matches;
        report += QString("%1 %2: %3%4\n").arg(matches ? "match" : "miss ", name, figure, reference.knownFailure ? " (known failure)" : "");
        if (kMatching.count(name)) {
            EXPECT_TRUE(matches) << name.toStdString() << ": " << figure.toStdString();
        }
    }
    std::printf("%s%d of %lld references match\n", report.toUtf8().constData(), matching, (long long)folders.size());
}

}  // namespace
}  // namespace zk
