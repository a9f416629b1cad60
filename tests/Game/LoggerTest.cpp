/*
 * Exercises Logger end to end: each test builds a Logger(3, Cells) in a fresh temporary working
 * directory, drives it with Log, Close and Terminate, then reads the file at Path() back and
 * checks its lines. Each line has the form "[elapsed] TAG\ttext", and every line but the last ends
 * in "\r\n". Some tests also change the default QLocale, because stamps, names and tags follow the
 * culture. On Unix, further tests cap the file size with FileSizeLimit or mount a tiny tmpfs so
 * that writes fail part-way, then check that only whole lines remain and that LogError carries the
 * system's reason.
 */
#include "CultureDateTime.h"
#include "EndDigest.h"
#include "FileContent.h"
#include "Logger.h"
#include "MapCodeDecoder.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#endif


namespace Brisko {
namespace {

using namespace std::chrono_literals;

// A 3 x 3 board with one mine in the corner.
const std::vector<std::int8_t> Cells{-1, 1, 0, 1, 1, 0, 0, 0, 0};

using Testing::Read;
using Testing::Write;

// Log bytes are UTF-8, so decoding them lets expectations with non-ASCII tags, such as the Turkish
// dotted capital I, compare as QString.
QString Utf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

// Each test runs in a fresh working directory and leaves the culture as it found it.
class LoggerTest : public ::testing::Test {
protected:
    // Moving into the temporary directory makes the Logger's relative "./save" path land inside
    // it; if either assertion fails, the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(_directory.isValid());
        ASSERT_TRUE(QDir::setCurrent(_directory.path()));
    }

    // Undoes both pieces of global state that tests change: the current directory and the default
    // locale set with QLocale::setDefault.
    void TearDown() override
    {
        QDir::setCurrent(_previousDirectory);
        QLocale::setDefault(_previousLocale);
    }

private:
    QTemporaryDir _directory;
    // Initialised when the fixture is constructed, before SetUp moves into the temporary
    // directory, so this is the directory to return to.
    QString _previousDirectory = QDir::currentPath();
    // A default-constructed QLocale copies the default locale as it is at construction, which is
    // the culture before any test changes it.
    QLocale _previousLocale;
};

// One finished-game case: the culture to write in, the elapsed time passed to every call, and the
// expected stamp texts for zero and for that elapsed time.
struct FinishedGame {
    const char* label;
    QLocale locale;
    Ticks elapsed;
    const char* zeroText;
    const char* elapsedText;
};

TEST_F(LoggerTest, FinishedLogEndsWithTheDigestOfItsLinesAndTime)
{
    // Stamps read days:hh:mm:ss with seven fraction digits and the culture's decimal separator;
    // for example 24h + 2h + 3min + 4500ms gives "1:02:03:04.5000000".
    const FinishedGame games[] = {
        {"point culture", QLocale(QLocale::English, QLocale::UnitedStates), 5250ms,
         "0:00:00:00.0000000", "0:00:00:05.2500000"},
        {"comma culture", QLocale(QLocale::German, QLocale::Germany), 5250ms,
         "0:00:00:00,0000000", "0:00:00:05,2500000"},
        {"game longer than a day", QLocale(QLocale::English, QLocale::UnitedStates), 24h + 2h + 3min + 4500ms,
         "0:00:00:00.0000000", "1:02:03:04.5000000"},
    };
    for (const FinishedGame& game : games) {
        SCOPED_TRACE(game.label);
        QLocale::setDefault(game.locale);
        Logger log(3, Cells);
        log.Log(game.elapsed, QStringLiteral("Start"), QStringLiteral("now"));
        log.Log(game.elapsed, QStringLiteral("Flip"), QStringLiteral("(1, 1) 1"));
        log.Close(game.elapsed, QStringLiteral("Win."));

        const QByteArray content = Read(log.Path());
        const QList<QByteArray> lines = content.split('\n');
        // VER, INIT, START, FLIP, RESULT and END; END has no trailing "\r\n", so splitting on '\n'
        // gives exactly six pieces, and the first five keep their '\r'.
        ASSERT_EQ(lines.size(), 6);
        const QString zero = QString::fromLatin1(game.zeroText);
        const QString elapsed = QString::fromLatin1(game.elapsedText);
        // VER and INIT are stamped with zero whatever the elapsed time of the later calls.
        EXPECT_EQ(Utf8(lines[0]), "[" + zero + "] VER\tBrisko v2.2.0.307\r");
        ASSERT_TRUE(lines[1].startsWith(("[" + zero + "] INIT\t").toUtf8()));
        ASSERT_TRUE(lines[1].endsWith('\r'));
        // The map code is everything after the tab, with the trailing '\r' dropped.
        const QString code = Utf8(lines[1].sliced(lines[1].indexOf('\t') + 1).chopped(1));
        const MapCodeTesting::DecodedMapCode map = MapCodeTesting::DecodeMapCode(code);
        EXPECT_EQ(map.board.front(), 3);
        // The decoded board is width byte, random byte, cells, random byte, so the cells sit
        // between index 2 and the last byte.
        EXPECT_EQ(std::vector<std::int8_t>(map.board.begin() + 2, map.board.end() - 1), Cells);
        EXPECT_EQ(Utf8(lines[2]), "[" + elapsed + "] START\tnow\r");
        EXPECT_EQ(Utf8(lines[3]), "[" + elapsed + "] FLIP\t(1, 1) 1\r");
        EXPECT_EQ(Utf8(lines[4]), "[" + elapsed + "] RESULT\tWin.\r");

        const QString endPrefix = "[" + elapsed + "] END\t";
        ASSERT_TRUE(Utf8(lines[5]).startsWith(endPrefix));
        const QByteArray value = lines[5].sliced(endPrefix.toUtf8().size());
        EXPECT_EQ(value.size(), 27);
        // The END value is checked against a digest of everything before the END line, that is, up
        // to and including the "\r\n" after RESULT.
        const QByteArray throughResult = content.first(content.size() - lines[5].size());
        EXPECT_EQ(value, Testing::ExpectedEndValue(throughResult, elapsed));
    }
}

struct Abandoned {
    const char* label;
    bool withMove;
    bool windowClosed;
    const char* abortReason; // nullptr when the log is deleted
};

// A log with only VER and INIT is deleted on Terminate; one move makes it stay, with an ABORT line
// whose reason depends on whether the window closed.
TEST_F(LoggerTest, AbandonedLogIsDeletedUnlessItHoldsMoreThanItsFirstTwoLines)
{
    const Abandoned cases[] = {
        {"new game before any move", false, false, nullptr},
        {"window closed before any move", false, true, nullptr},
        {"new game after a refused move", true, false, "Create new game."},
        {"window closed after a refused move", true, true, "Window closed."},
    };
    for (const Abandoned& c : cases) {
        SCOPED_TRACE(c.label);
        Logger log(3, Cells);
        if (c.withMove)
            log.Log(1s, QStringLiteral("SwitchFlag"), QStringLiteral("(0, 0) flipped"));
        log.Terminate(2s, c.windowClosed);

        if (c.abortReason == nullptr) {
            EXPECT_FALSE(QFile::exists(log.Path()));
            continue;
        }
        const QByteArray content = Read(log.Path());
        // VER, INIT and SWITCHFLAG end in "\r\n"; the ABORT line that follows has none.
        EXPECT_EQ(content.count("\r\n"), 3);
        EXPECT_TRUE(content.endsWith("\r\n[0:00:00:02.0000000] ABORT\t" + QByteArray(c.abortReason)))
            << content.toStdString();
    }
}

TEST_F(LoggerTest, EndedLogStaysAsItIsAndRefusesFurtherLines)
{
    const std::pair<const char*, std::function<void(Logger&)>> endings[] = {
        {"finished", [](Logger& log) { log.Close(3s, QStringLiteral("Doomed.")); }},
        {"abandoned", [](Logger& log) { log.Terminate(3s, false); }},
    };
    for (const auto& [label, end] : endings) {
        SCOPED_TRACE(label);
        Logger log(3, Cells);
        log.Log(1s, QStringLiteral("Flip"), QStringLiteral("(0, 0) boom"));
        end(log);
        const QByteArray ended = Read(log.Path());

        // After an ending, Terminate is ignored without an error, while Log and Close throw
        // LogError; in every case the file keeps its ended bytes.
        log.Terminate(4s, true);
        log.Terminate(5s, false);
        EXPECT_THROW(log.Log(6s, QStringLiteral("Flip"), QStringLiteral("late")), LogError);
        EXPECT_THROW(log.Close(6s, QStringLiteral("Win.")), LogError);
        EXPECT_EQ(Read(log.Path()), ended);
    }
}

// Names hold the time only to the second: a second log of the same second must not empty the first.
// A link that leads nowhere at a log's name once cost the game its log.
TEST_F(LoggerTest, LogsOfTheSameSecondNeverReplaceEachOtherNorWhatElseHasTheirNames)
{
    // Ten seconds of plain names and their "_2" names are taken in advance, which covers the
    // seconds in which the two Loggers below may be created.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("save")));
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<QString> taken;
    std::vector<QString> links;
    for (int second = 0; second < 10; ++second) {
        // The name uses the time to the second, as yyMMddHHmmss formatted by the culture.
        const QString name = "./save/Brisko_" + CultureDateTimeText(now.addSecs(second), u"yyMMddHHmmss") + ".bsave";
        Write(name, "earlier game");
        taken.push_back(name);
        // chopped(6) drops ".bsave"; the "_2" name becomes a symbolic link to a relative target
        // that does not exist.
        const QString dangling = name.chopped(6) + QStringLiteral("_2.bsave");
        ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), dangling));
        links.push_back(dangling);
    }

    Logger first(3, Cells);
    first.Log(1s, QStringLiteral("Flip"), QStringLiteral("(2, 2) 0"));
    first.Close(1s, QStringLiteral("Win."));
    const QByteArray firstContent = Read(first.Path());
    Logger second(3, Cells);

    // Because plain names and "_2" names are all taken, both logs must end up with some numbered
    // suffix.
    const QRegularExpression suffixed(QStringLiteral(R"(^\./save/Brisko_\d{12}_\d+\.bsave$)"));
    EXPECT_TRUE(suffixed.match(first.Path()).hasMatch()) << first.Path().toStdString();
    EXPECT_TRUE(suffixed.match(second.Path()).hasMatch()) << second.Path().toStdString();
    EXPECT_NE(first.Path(), second.Path());
    EXPECT_EQ(Read(first.Path()), firstContent);
    for (const QString& path : taken)
        EXPECT_EQ(Read(path), "earlier game") << path.toStdString();
    for (const QString& path : links) {
        // A relative link target resolves against the link's own directory, hence save/nowhere.
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), QDir(QStringLiteral("save")).absoluteFilePath(QStringLiteral("nowhere")));
        // QFile::exists follows the link, so false means nothing was created at the target.
        EXPECT_FALSE(QFile::exists(path)) << "nothing was written through the link";
    }
}

TEST_F(LoggerTest, NameCountsTheYearInTheCultureCalendar)
{
    QLocale::setDefault(QLocale(QLocale::Thai, QLocale::Thailand));
    // Reading the year before and after construction allows for the year turning while the log is
    // being named.
    const int before = QDate::currentDate().year();
    Logger log(3, Cells);
    const int after = QDate::currentDate().year();

    // Buddhist era: the Gregorian year + 543; the year may turn while the log is made.
    const auto named = [&](int year) {
        // The two-digit year: (year + 543) modulo 100, padded with a leading zero.
        return log.Path().startsWith(QStringLiteral("./save/Brisko_%1").arg((year + 543) % 100, 2, 10, QLatin1Char('0')));
    };
    EXPECT_TRUE(named(before) || named(after)) << log.Path().toStdString();
}

TEST_F(LoggerTest, TagsAreUpperCasedByTheCultureRules)
{
    struct Tag {
        QLocale locale;
        const char* tag;
        const char* written;
    };
    // Turkish and Azerbaijani upper-case i to the dotted capital İ; an English default and tags
    // already in capitals give plain ASCII.
    const Tag tags[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Flip", "FLIP"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "Flip", "FLİP"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "SwitchFlag", "SWİTCHFLAG"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "START", "START"},
        {QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan), "Sweep", "SWEEP"},
        {QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan), "Flip", "FLİP"},
    };
    // One log serves every culture; the default changes before each Log call, so each line follows
    // the culture in force when it is written.
    Logger log(3, Cells);
    for (const Tag& t : tags) {
        QLocale::setDefault(t.locale);
        log.Log(1s, QString::fromUtf8(t.tag), QStringLiteral("move"));
    }
    const QList<QByteArray> lines = Read(log.Path()).split('\n');
    // VER and INIT, one line per tag, plus the empty piece after the final "\r\n".
    ASSERT_EQ(lines.size(), std::size(tags) + 3);
    for (std::size_t i = 0; i < std::size(tags); ++i) {
        const QString line = Utf8(lines[static_cast<qsizetype>(i) + 2]);
        // The tag is the text after the first space, which follows the "[time]" stamp, up to the
        // tab.
        EXPECT_EQ(line.section(QLatin1Char(' '), 1).section(QLatin1Char('\t'), 0, 0), QString::fromUtf8(tags[i].written))
            << tags[i].locale.name().toStdString() << " " << tags[i].tag;
    }
}

TEST_F(LoggerTest, UnwritableLogDirectoryIsAClearErrorAndLosesNothing)
{
    // A file where the directory should be.
    Write(QStringLiteral("save"), "not a directory");
    try {
        Logger log(3, Cells);
        FAIL() << "a log was opened at " << log.Path().toStdString();
    } catch (const LogError& error) {
        // The path, then the system's reason.
        const QString message = QString::fromUtf8(error.what());
        // The message must name the quoted directory followed by ": " and a reason that is not
        // empty.
        const QString path = QStringLiteral("\"./save\": ");
        ASSERT_TRUE(message.contains(path)) << error.what();
        EXPECT_FALSE(message.section(path, 1).trimmed().isEmpty()) << error.what();
    }
    // The file that blocked the directory keeps its content.
    EXPECT_EQ(Read(QStringLiteral("save")), "not a directory");
}

#ifdef Q_OS_UNIX
// The system's text for an errno value, which is what LogError::Reason is expected to hold.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct CutShortCase {
    const char* label;
    /// Bytes the file may still grow by when the step runs.
    qint64 room;
    std::function<void(Logger&)> step;
    /// What the file gains and keeps: whole lines only.
    QByteArray kept;
    /// Whether the caller hears of the failure: abandoning a log swallows its errors.
    bool reported;
};

// A write that stops part-way (a full disk) once left a torn line for good, reported as "Unknown error".
TEST_F(LoggerTest, WriteThatStopsPartWayLeavesWholeLinesAndNamesTheReason)
{
    // Ten bytes of room fit no whole line. With 60, the 34-byte RESULT line fits, but the END line
    // (25 bytes of prefix plus a 27-byte value) does not fit in the 26 bytes left.
    const CutShortCase cases[] = {
        {"a move line", 10, [](Logger& log) { log.Log(2s, QStringLiteral("Flip"), QStringLiteral("(1, 1) 1")); }, "",
         true},
        {"the result line", 10, [](Logger& log) { log.Close(2s, QStringLiteral("Win.")); }, "", true},
        {"the END text after its result line", 60, [](Logger& log) { log.Close(2s, QStringLiteral("Win.")); },
         "[0:00:00:02.0000000] RESULT\tWin.\r\n", true},
        {"the ABORT text", 10, [](Logger& log) { log.Terminate(2s, true); }, "", false},
    };
    for (const CutShortCase& c : cases) {
        SCOPED_TRACE(c.label);
        Logger log(3, Cells);
        log.Log(1s, QStringLiteral("SwitchFlag"), QStringLiteral("(0, 0) success, Flag = True."));
        const QByteArray before = Read(log.Path());
        bool reported = false;
        try {
            // Caps how large this process may make a file, so writing past before.size() + room
            // fails with EFBIG, as the checks below expect.
            const FileSizeLimit limit(static_cast<rlim_t>(before.size() + c.room));
            c.step(log);
        } catch (const LogError& error) {
            reported = true;
            EXPECT_EQ(error.Reason().toStdString(), SystemReason(EFBIG).toStdString());
            EXPECT_TRUE(QString::fromUtf8(error.what()).endsWith(SystemReason(EFBIG))) << error.what();
        }
        // Terminate swallows the failure, so the ABORT case is the only one expected not to throw.
        EXPECT_EQ(reported, c.reported);
        // Whatever partial line was written is gone: the file is its earlier content plus the
        // whole lines in kept.
        EXPECT_EQ(Read(log.Path()).toStdString(), (before + c.kept).toStdString());
    }
}

/// A file system of 64 KiB of its own in a temporary directory, for as long as it lives; only the
/// superuser may mount one.
class SmallDisk {
public:
    // mount succeeds only for the superuser; otherwise _mounted is false and the test using it
    // skips.
    SmallDisk()
        : _mounted(mount("tmpfs", _directory.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0)
    {
    }
    ~SmallDisk()
    {
        // MNT_DETACH unmounts even while files on the disk are still open.
        if (_mounted)
            umount2(_directory.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _mounted; }
    QString Path() const { return _directory.path(); }

    /// Takes all the room that is left.
    void Fill() const
    {
        // Unbuffered, so each write reaches the file system; the loop ends at the first write that
        // returns 0 or fails.
        QFile filler(_directory.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
    }

private:
    QTemporaryDir _directory;
    bool _mounted;
};

// On a disk that fills up during the game, the log was cut mid-line at a page boundary.
TEST_F(LoggerTest, FullDiskLeavesWholeLinesAndNamesTheReason)
{
    const SmallDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    ASSERT_TRUE(QDir::setCurrent(disk.Path()));
    // The Logger opens before Fill, so its VER and INIT lines already have room.
    Logger log(3, Cells);
    disk.Fill();
    QString reason;
    // Writes moves until the first LogError, with 10000 as an upper bound so the loop cannot run
    // on if no error comes.
    for (int move = 0; move < 10000 && reason.isEmpty(); ++move) {
        try {
            log.Log(1s, QStringLiteral("SwitchFlag"), QStringLiteral("(0, 0) success, Flag = True."));
        } catch (const LogError& error) {
            reason = error.Reason();
        }
    }
    EXPECT_EQ(reason.toStdString(), SystemReason(ENOSPC).toStdString());
    const QByteArray content = Read(log.Path());
    // After ENOSPC the file still ends with a complete move line.
    EXPECT_TRUE(content.endsWith("Flag = True.\r\n")) << content.right(60).toStdString();
    // More than the two first lines means some moves were written before the disk filled.
    EXPECT_GT(content.count("\r\n"), 2);
}

// A log that cannot write its board must not leave a file that looks like a log of a game.
TEST_F(LoggerTest, LogThatCannotWriteItsFirstLinesLeavesNoFile)
{
    // The directory exists, so the only failure left is the size limit.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("save")));
    {
        // Room for the VER line, not for the INIT line after it.
        const FileSizeLimit limit(60);
        // The 44-byte VER line fits under the 60-byte cap; the INIT line with its map code does
        // not, so the constructor throws.
        EXPECT_THROW(Logger log(3, Cells), LogError);
    }
    // The throwing constructor must leave no file behind, not even the VER line.
    const QStringList left = QDir(QStringLiteral("save")).entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
}
#endif

}
}
