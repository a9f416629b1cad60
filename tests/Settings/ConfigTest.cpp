/*
 * Tests that Config::Load takes only well-formed settings and that Config::Save writes the exact
 * text, or fails and leaves what was there. Each load case is written into a fresh temporary
 * folder, and its result is compared through Describe, which turns a loaded Config into a
 * five-field string or "none". The save tests read the file back with ReadBytes and, on Unix, list
 * the folder with Entries, so that a replaced, removed or leftover entry shows. Two save tests use
 * a FileSizeLimit scope to cut a write short, and one runs a thread that keeps changing a link's
 * target while saves go on.
 */
#include "Config.h"
#include "FileSizeLimit.h"
#include "SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

namespace Brisko::Configs {
namespace {

// The WriteBom flag makes the encoder put the chosen encoding's byte-order mark before the text,
// so each such load case begins with the mark that tells the loader which encoding follows.
QByteArray WithMark(QStringConverter::Encoding encoding, const char16_t* text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(QStringView(text));
}

// For depth 3 this gives {"Other":[[]],"Width":20}: the object and two arrays make three levels.
// NestedAt64 loads and NestedAt65 is refused, so 64 levels is the deepest the load accepts; depth
// must be at least 1 for the count to hold.
QByteArray Nested(int depth)
{
    // The settings object is the first level; the arrays make up the rest.
    return R"({"Other":)" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + R"(,"Width":20})";
}

// Valid settings, padded with whitespace to the given size.
QByteArray PaddedTo(qsizetype size)
{
    // The start is 11 bytes and the closing brace 1, so the padding is size minus 12 and the
    // result is exactly size bytes: PaddedTo(MiB) holds 1048564 spaces. The size must be at least
    // 12.
    const QByteArray start = R"({"Width":20)";
    return start + QByteArray(size - start.size() - 1, ' ') + '}';
}

// The load cases put the size limit exactly here: a file of 1048576 bytes loads, and one of
// 1048577 bytes is refused.
constexpr qsizetype MiB = 1024 * 1024;

// What stands at the settings path before the load: the written content, nothing at all, or a
// folder of that name.
enum class Entry { File, Missing, Directory };

// The name labels the generated test, and expected is Describe's form of the result, "none" for a
// refused file.
struct LoadCase {
    const char* name;
    QByteArray content;
    const char* expected;
    Entry entry = Entry::File;
};

// googletest uses this to print a parameter, so a failure shows the case name and not the raw
// bytes of contents as large as two MiB.
void PrintTo(const LoadCase& given, std::ostream* out)
{
    *out << given.name;
}

std::vector<LoadCase> LoadCases()
{
    // A case expecting "none" refuses the whole file, even when a good member stands beside the
    // bad one. Members of unknown names may hold any JSON value, even one nested inside another,
    // but a known name needs its exact case and a value of the right kind and range. Difficulty
    // takes any 32-bit signed integer, including -0, while Width, Height and Count take only
    // unsigned 32-bit values.
    return {
        {"MissingFile", {}, "none", Entry::Missing},
        {"DirectoryOfThatName", {}, "none", Entry::Directory},
        {"WrittenDefaults", DefaultText, "0 10 10 25 true"},
        {"EmptyObject", "{}", "0 10 10 25 true"},
        {"WidthOnly", R"({"Width":20})", "0 20 10 25 true"},
        {"AllChangedAnyOrderWithWhitespace",
         " {\r\n\t\"LogEnabled\" : false ,\"Count\":0,\"Height\":1,\"Width\":4294967295, \"Difficulty\":-2147483648}\n",
         "-2147483648 4294967295 1 0 false"},
        {"EscapedName", R"({"W\u0069dth":20})", "0 20 10 25 true"},
        {"DifficultyOutsideMembers", R"({"Difficulty":7})", "7 10 10 25 true"},
        {"DifficultyLargest", R"({"Difficulty":2147483647})", "2147483647 10 10 25 true"},
        {"DifficultyMinusZero", R"({"Difficulty":-0,"Width":20})", "0 20 10 25 true"},
        {"DifficultyName", R"({"Difficulty":"Hard","Width":20})", "none"},
        {"DifficultyQuotedNumber", R"({"Difficulty":"2"})", "none"},
        {"DifficultyFraction", R"({"Difficulty":1.0})", "none"},
        {"DifficultyExponent", R"({"Difficulty":1e0})", "none"},
        {"DifficultyAboveInt32", R"({"Difficulty":2147483648})", "none"},
        {"DifficultyBelowInt32", R"({"Difficulty":-2147483649})", "none"},
        {"WrongCaseSkipped", R"({"difficulty":2,"WIDTH":20})", "0 10 10 25 true"},
        {"WidthNegative", R"({"Width":-1})", "none"},
        {"WidthMinusZero", R"({"Width":-0})", "none"},
        {"WidthAboveUInt32", R"({"Width":4294967296})", "none"},
        {"WidthBeyond64Bits", R"({"Width":18446744073709551616})", "none"},
        {"WidthFraction", R"({"Width":1.5})", "none"},
        {"WidthQuoted", R"({"Width":"20"})", "none"},
        {"WidthArray", R"({"Width":[20]})", "none"},
        {"WidthObject", R"({"Width":{}})", "none"},
        {"HeightNegative", R"({"Height":-5})", "none"},
        {"CountAboveUInt32", R"({"Count":4294967296})", "none"},
        {"CountExponent", R"({"Count":2E1})", "none"},
        {"LogEnabledFalse", R"({"LogEnabled":false})", "0 10 10 25 false"},
        {"LogEnabledNumber", R"({"LogEnabled":1})", "none"},
        {"LogEnabledQuoted", R"({"LogEnabled":"true"})", "none"},
        {"LogEnabledNull", R"({"LogEnabled":null})", "none"},
        {"DifficultyNull", R"({"Difficulty":null})", "none"},
        {"CountNull", R"({"Count":null})", "none"},
        {"NullText", "null", "none"},
        {"NullTextWithWhitespace", " null\n", "none"},
        {"EmptyFile", "", "none"},
        {"WhitespaceOnly", " \t\r\n", "none"},
        {"LineComment", "// settings\n{}", "none"},
        {"BlockComment", R"({/* settings */"Width":20})", "none"},
        {"TrailingCommaInObject", R"({"Width":20,})", "none"},
        {"TrailingCommaInSkippedArray", R"({"Other":[1,],"Width":20})", "none"},
        {"TextAfterObject", R"({"Width":20} x)", "none"},
        // The parser stopped at a NUL and took what stood before it.
        {"NulAndTextAfterObject", QByteArray("{\"Width\":11}\0junk", 17), "none"},
        {"NulAfterObject", QByteArray("{\"Width\":11}\0", 13), "none"},
        {"NulInSkippedString", QByteArray("{\"Other\":\"\0\",\"Width\":11}", 24), "none"},
        {"SecondObject", "{}{}", "none"},
        {"TopLevelArray", "[]", "none"},
        {"TopLevelNumber", "5", "none"},
        {"TopLevelString", R"("settings")", "none"},
        {"RepeatedMemberLastCounts", R"({"Width":1,"Width":2})", "0 2 10 25 true"},
        {"RepeatedMemberLastRefused", R"({"Width":1,"Width":"2"})", "none"},
        {"SkippedMembersOfAnyValue", R"({"a":null,"b":1.5e300,"c":"x","d":-7,"e":[true,{}],"Width":20})",
         "0 20 10 25 true"},
        // A number beyond the range of a double stopped the parser, which made the whole file unreadable.
        {"SkippedNumberBeyondDouble", R"({"x":1e400, "Width":20})", "0 20 10 25 true"},
        {"SkippedNumbersBeyondDoubleNested",
         R"({"x":[-1e400,{"Width":1e999}],"y":1)" + QByteArray(400, '0') + R"(,"Width":20,"z":9e999})",
         "0 20 10 25 true"},
        {"SkippedNumberBelowDoubleResolution", R"({"x":1e-400,"Width":20})", "0 20 10 25 true"},
        {"WidthBeyondDouble", R"({"Width":1e400})", "none"},
        {"DifficultyBeyondDouble", R"({"Difficulty":-1)" + QByteArray(400, '0') + "}", "none"},
        {"TopLevelNumberBeyondDouble", "1e400", "none"},
        {"NumberBeyondDoubleBeforeSyntaxError", R"({"x":1e400,})", "none"},
        {"NumberBeyondDoubleWithoutComma", R"({"x":1e400 "Width":20})", "none"},
        {"SkippedNestedObjectHoldsSettingNames", R"({"Other":{"Width":5,"Count":null,"x":[{"Height":"y"}]},"Width":20})",
         "0 20 10 25 true"},
        {"NestedAt64", Nested(64), "0 20 10 25 true"},
        {"NestedAt65", Nested(65), "none"},
        {"Utf8Mark", "\xEF\xBB\xBF{\"Width\":20}", "0 20 10 25 true"},
        {"Utf16LeMark", WithMark(QStringConverter::Utf16LE, u"{\"Width\":20,\"Other\":\"é🚩\"}"), "0 20 10 25 true"},
        {"Utf16BeMark", WithMark(QStringConverter::Utf16BE, u"{\"Width\":20}"), "0 20 10 25 true"},
        {"Utf32LeMark", WithMark(QStringConverter::Utf32LE, u"{\"Width\":20,\"Other\":\"🚩\"}"), "0 20 10 25 true"},
        {"Utf32BeMark", WithMark(QStringConverter::Utf32BE, u"{\"Width\":20}"), "0 20 10 25 true"},
        {"Utf16WithoutMark", QByteArray("{\0}\0", 4), "none"},
        {"Utf16OddLength", WithMark(QStringConverter::Utf16LE, u"{}") + 'x', "none"},
        {"SecondUtf8Mark", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "none"},
        // A code unit beyond Unicode is no character: Qt's decoder made this one a quote mark.
        {"Utf32BeyondUnicode",
         WithMark(QStringConverter::Utf32LE, u"{\"Width\":20,\"Other\":") + QByteArray("\x00\x88\xA1\x00\"\0\0\0}\0\0\0", 12),
         "none"},
        // The file is read as text: a byte that is no UTF-8 becomes U+FFFD inside a skipped string.
        {"InvalidUtf8InSkippedString", "{\"Other\":\"\xFF\",\"Width\":20}", "0 20 10 25 true"},
        // Reading a huge file whole delayed the window by seconds and took its size in memory many times.
        {"OneMiB", PaddedTo(MiB), "0 20 10 25 true"},
        {"OneByteOverOneMiB", PaddedTo(MiB + 1), "none"},
        {"TwoMiB", PaddedTo(2 * MiB), "none"},
    };
}

// A parameterised fixture with nothing of its own: each LoadCase becomes one test of its own.
class ConfigLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(ConfigLoadTest, ReadsOnlyValidSettings)
{
    const LoadCase& given = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(FileName);
    // For Entry::Missing nothing is made, so the path names no entry in the empty temporary
    // folder.
    if (given.entry == Entry::File) {
        WriteBytes(path, given.content);
    } else if (given.entry == Entry::Directory) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(FileName));
    }

    // A reason is expected only when the file could not be read; a refused content, a missing file
    // and a folder at the path all leave it empty.
    QString whyNotRead;
    EXPECT_EQ(Describe(Config::Load(path, &whyNotRead)), given.expected);
    EXPECT_EQ(whyNotRead.toStdString(), "") << "the content decides, and the file was read";
}

// The fourth argument names each test after its case, for example
// Inputs/ConfigLoadTest.ReadsOnlyValidSettings/EmptyFile, so case names must stay unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Inputs, ConfigLoadTest, testing::ValuesIn(LoadCases()),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Builds a Config with all five fields set, for the save cases whose values differ from the
// defaults.
Config Settings(DifficultyMode difficulty, std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log)
{
    Config config;
    config.Difficulty = difficulty;
    config.Width = width;
    config.Height = height;
    config.Count = count;
    config.LogEnabled = log;
    return config;
}

TEST(ConfigSaveTest, WritesExactFormOverOldFileAndReadsItBack)
{
    // Each pair holds a Config and the exact bytes Save must write: members in a fixed order, no
    // whitespace, no byte-order mark and no trailing newline.
    const std::pair<Config, QByteArray> cases[] = {
        {Config{}, DefaultText},
        {Settings(DifficultyMode{-1}, 4294967295u, 0, 1, false),
         R"({"Difficulty":-1,"Width":4294967295,"Height":0,"Count":1,"LogEnabled":false})"},
        {Settings(DifficultyMode{7}, 30, 16, 99, true),
         R"({"Difficulty":7,"Width":30,"Height":16,"Count":99,"LogEnabled":true})"},
    };
    // Pins the default text at 68 bytes, less than the old file written below, so any bytes left
    // from the old file would show in the comparison.
    EXPECT_EQ(DefaultText.size(), 68);
    for (const auto& [config, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName);
        // An old file longer than the new text, with a byte-order mark: none of it may remain.
        WriteBytes(path, "\xEF\xBB\xBF{ \"Width\" : 20, \"Other\" : [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15] }");

        EXPECT_TRUE(Config::Save(config, path));
        EXPECT_EQ(ReadBytes(path), text);
        // Loading the written file must give back the same five values, so Save and Load agree on
        // the format.
        EXPECT_EQ(Describe(Config::Load(path)), Describe(config));
    }
}

TEST(ConfigSaveTest, CreatesMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(FileName);

    EXPECT_TRUE(Config::Save(Config{}, path));
    EXPECT_EQ(ReadBytes(path), DefaultText);
    // Exactly one entry must remain, the settings file, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{FileName});
}

// Three failures in one folder: a read-only file, a folder standing at the settings name, and a
// path whose parent folder does not exist.
TEST(ConfigSaveTest, FailsAndKeepsWhatIsThere)
{
    const QByteArray old = R"({"Width":20})";
    QTemporaryDir dir;

    const QString readOnly = dir.filePath(QStringLiteral("readonly/") + FileName);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    WriteBytes(readOnly, old);
    // Only the read bits are set, while the folder stays writable, so the expected failure shows
    // that Save refuses a read-only file even where it could put a new one in its place.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(Config::Save(Config{}, readOnly));
    EXPECT_EQ(ReadBytes(readOnly), old);

    const QString directory = dir.filePath(FileName);
    ASSERT_TRUE(QDir(dir.path()).mkdir(FileName));
    EXPECT_FALSE(Config::Save(Config{}, directory));
    // The folder at the settings name still stands after the failed save.
    EXPECT_TRUE(QFileInfo(directory).isDir());

    const QString inMissingDirectory = dir.filePath(QStringLiteral("gone/") + FileName);
    EXPECT_FALSE(Config::Save(Config{}, inMissingDirectory));
    // Save must not create a missing parent folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

#ifdef Q_OS_UNIX
// saved is the result Save must return, and the reason is expected to be empty exactly when the
// save succeeds.
struct SpecialEntryCase {
    const char* label;
    /// Makes the settings name in the directory, and what else it needs.
    std::function<void(const QDir&)> make;
    bool saved;
    /// Every entry of the directory afterwards, with its kind.
    const char* after;
};

// As the superuser, a save through a link to /dev/zero put a regular file in place of the device.
TEST(ConfigSaveTest, WritesOnlyOverARegularFileAlsoBehindALink)
{
    // An ASSERT inside a lambda returns only from the lambda, so a failed mkfifo marks the test
    // failed while the case still goes on.
    const auto fifo = [](const QDir& dir, const QString& name) {
        ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0644), 0);
    };
    // The target is a relative name, so the link resolves inside the same temporary folder.
    const auto link = [](const QDir& dir, const QString& target) {
        ASSERT_TRUE(QFile::link(target, dir.filePath(FileName)));
    };
    const QString other = QStringLiteral("other");
    const SpecialEntryCase cases[] = {
        {"a FIFO", [&](const QDir& dir) { fifo(dir, FileName); }, false, "Brisko.bcfg (FIFO)"},
        {"a link to a FIFO", [&](const QDir& dir) { fifo(dir, other); link(dir, other); }, false,
         "Brisko.bcfg (link), other (FIFO)"},
        {"a link to nothing", [&](const QDir& dir) { link(dir, other); }, false, "Brisko.bcfg (link)"},
        {"a link to a regular file", [&](const QDir& dir) { WriteBytes(dir.filePath(other), "{}"); link(dir, other); },
         true, "Brisko.bcfg (link), other (file)"},
    };
    // Each case gets its own temporary folder, so the entries listed afterwards are only those the
    // case made and the save left.
    for (const SpecialEntryCase& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        c.make(dir);

        QString reason;
        EXPECT_EQ(Config::Save(Config{}, dir.filePath(FileName), &reason), c.saved);
        EXPECT_EQ(reason.isEmpty(), c.saved) << reason.toStdString();
        EXPECT_EQ(Entries(dir), c.after);
        // Through a link to a regular file, the save must write the target, while the link stays a
        // link.
        if (c.saved) {
            EXPECT_EQ(ReadBytes(dir.filePath(other)), DefaultText);
        }
    }
}

// The check and the save each followed the link: a link changed between them had the save put a
// regular file in place of what the link then led to.
TEST(ConfigSaveTest, SavesOntoTheFileItCheckedWhileTheLinkChanges)
{
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString file = dir.filePath(QStringLiteral("file"));
    WriteBytes(file, "{}");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0644), 0);
    const QString path = dir.filePath(FileName);
    // The relative target lets every link the thread makes later resolve in the same folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("file"), path));

    // Turns the link between the two targets, each turn one rename, so that the name always exists.
    std::jthread turner([&dir, &path](std::stop_token stop) {
        const QString next = dir.filePath(QStringLiteral("next"));
        for (int turn = 0; !stop.stop_requested(); ++turn) {
            // Odd turns point the spare link at the file and even turns at the FIFO; the rename
            // then puts it over the settings name in a single step.
            QFile::link(turn % 2 ? QStringLiteral("file") : QStringLiteral("fifo"), next);
            std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData());
        }
    });
    int saved = 0;
    // 300 saves race the turning link, and each must either write the regular file or fail.
    for (int attempt = 0; attempt < 300; ++attempt)
        saved += Config::Save(Config{}, path) ? 1 : 0;
    // The thread is stopped and joined before the checks, so the folder no longer changes while it
    // is listed.
    turner.request_stop();
    turner.join();

    // The link is still a link and the FIFO still a FIFO: no save put a regular file at either
    // name.
    EXPECT_EQ(Entries(dir), "Brisko.bcfg (link), fifo (FIFO), file (file)");
    // At least one save must have reached the regular file, or the content check below would only
    // show the file's old text.
    EXPECT_GT(saved, 0);
    EXPECT_EQ(ReadBytes(file), DefaultText);
}
#endif

TEST(ConfigSaveTest, InterruptedSaveKeepsPreviousSettings)
{
#ifdef Q_OS_UNIX
    const QByteArray old = R"({"Width":20})";
    QTemporaryDir dir;
    const QString path = dir.filePath(FileName);
    WriteBytes(path, old);

    bool saved = true;
    {
        // A limit of 16 bytes lets the 12-byte old content exist but stops the 68-byte default
        // text part-way, so the save fails in the middle of its write.
        const FileSizeLimit limit(16);
        saved = Config::Save(Config{}, path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{FileName})
        << "no temporary file is left behind";
#else
    GTEST_SKIP() << "needs a file size limit";
#endif
}

}
}
