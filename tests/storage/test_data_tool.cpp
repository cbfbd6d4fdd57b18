// baccarat-data, run as the designers and support run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "StoreFixture.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

// Outcome of one process: its exit status, or -1 if it did not end by a normal exit, with its
// standard output and standard error read back as text.
struct ToolRun {
    int status;
    std::string output;
    std::string errors;
};

class DataToolTest : public StoreFixture {
protected:
    // Starts the built tool as its own process and waits for it. The vector is taken by value
    // because the tool's path goes in front as argv[0], and because posix_spawn wants pointers to
    // writable characters. Every run truncates the same two files, so a ToolRun carries copies of
    // their text.
    ToolRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), BACCARAT_DATA_TOOL);
        std::vector<char*> argv;
        // Pointers are taken only after the insert above, which may move the strings. From here
        // until the spawn the vector must stay as it is. The null pointer added next marks the end
        // of the list.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string out = (root / "tool.out").string();
        const std::string err = (root / "tool.err").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 go to files, not pipes: the parent reads nothing until the child has
        // ended, and a full pipe would block the child for good.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t child = 0;
        // posix_spawn takes a path and makes no PATH search. It returns an error number, 0 on
        // success, and does not set errno.
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        int status = 0;
        // Both files are complete only once the child has ended, so the wait comes before
        // readFile.
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
    }

    // Text that is no document becomes a null value, so comparing it with a real tree fails the
    // test and no empty optional is dereferenced.
    static Json::Value parsed(const std::string& text) {
        return documentFormat::parseDocument(text).value_or(Json::Value());
    }

    // Only ever used as input; the packed copies go to root.
    const std::string configJson = std::string(BACCARAT_SOURCE_DIR) + "/assets/data/config.json";
};

// Equality with the bundle is byte for byte, so it needs an encoder that gives the same bytes on
// each run, and a bundle built from the present config.json.
TEST_F(DataToolTest, ConfigRoundTripsAndMatchesTheBuiltBundle) {
    const std::string packed = (root / "config.dat").string();
    ASSERT_EQ(run({"encode", configJson, packed}).status, 0);
    EXPECT_EQ(readFile(packed),
              readFile(std::string(BACCARAT_BINARY_DIR) + "/Resources/config.dat"));
    const ToolRun decoded = run({"decode", packed});
    ASSERT_EQ(decoded.status, 0) << decoded.errors;
    // Comparing Json::Value trees ignores comments, which is why a comment is looked for in the
    // text afterwards.
    EXPECT_EQ(parsed(decoded.output), parsed(readFile(configJson)));
    EXPECT_NE(decoded.output.find("// Levels, indexed by level number"), std::string::npos)
        << "comments are kept";
    // Decoding to a file and packing that again gives the same bytes.
    const std::string json = (root / "again.json").string();
    ASSERT_EQ(run({"decode", packed, json}).status, 0);
    ASSERT_EQ(run({"encode", json, (root / "again.dat").string()}).status, 0);
    EXPECT_EQ(readFile(root / "again.dat"), readFile(packed));
}

// The store writes this file under gamedata::passphrase() and the tool gets no --passphrase, so
// the tool's default has to be the same key.
TEST_F(DataToolTest, ReadsAPlayersCustomDat) {
    const std::string custom = freshName("custom");
    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Guest", custom,
                                              gamedata::passphrase()));
    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "giftTime", 1766482000, custom,
                                              gamedata::passphrase()));
    const ToolRun decoded = run({"decode", savePath(custom).string()});
    ASSERT_EQ(decoded.status, 0) << decoded.errors;
    EXPECT_EQ(parsed(decoded.output),
              fileOperation::readDocSection("", "", custom, gamedata::passphrase()));
    const ToolRun member = run({"section", savePath(custom).string(), "userInfo", "lastUserID"});
    EXPECT_EQ(member.status, 0);
    // An element is printed as JSON, so a string keeps its quotes, and a line feed follows.
    EXPECT_EQ(member.output, "\"Guest\"\n");
}

TEST_F(DataToolTest, PrintsOneSectionOrElement) {
    const std::string packed = (root / "config.dat").string();
    ASSERT_EQ(run({"encode", configJson, packed}).status, 0);
    const ToolRun system = run({"section", packed, "system"});
    ASSERT_EQ(system.status, 0);
    EXPECT_EQ(parsed(system.output)["currentMaxLevel"], 10);
    const ToolRun level = run({"section", packed, "baseScore", "10"});
    ASSERT_EQ(level.status, 0);
    EXPECT_EQ(parsed(level.output)["suitNum"], 8);
    // Status 2 tells a name that is not in the document from a file that cannot be read, which
    // gives 1.
    EXPECT_EQ(run({"section", packed, "baseScore", "99"}).status, 2);
    EXPECT_EQ(run({"section", packed, "nothing"}).status, 2);
}

TEST_F(DataToolTest, PlainAndOtherPassphrases) {
    const std::string packed = (root / "other.dat").string();
    // This passphrase is 16 bytes long, just as much as goes into the key.
    ASSERT_EQ(run({"encode", configJson, packed, "--passphrase", "another key, 16+"}).status, 0);
    // Without the option the default key is tried. It yields no document, and the message has to
    // point to the passphrase as the likely cause.
    const ToolRun wrongKey = run({"decode", packed});
    EXPECT_EQ(wrongKey.status, 1);
    EXPECT_NE(wrongKey.errors.find("another passphrase"), std::string::npos) << wrongKey.errors;
    EXPECT_EQ(run({"decode", packed, "--passphrase", "another key, 16+"}).status, 0);
    const std::string plain = (root / "plain.json").string();
    ASSERT_EQ(run({"encode", configJson, plain, "--plain"}).status, 0);
    EXPECT_EQ(parsed(readFile(plain)), parsed(readFile(configJson)));
}

// Comments that end in a space once made the packed file lose members or not
// decode at all; packed, every document decodes to the tree it was given.
TEST_F(DataToolTest, PackedDocumentsWithOddCommentsDecodeToTheSameTree) {
    // The first text has a blank at the end of a comment right after the only value. The second
    // has one after a nested number and one inside an array, with a block comment after a string
    // between them.
    for (const char* text : {"{\"\":0// \n}",
                             "{\"userInfo\": {\"Guest\": {\"level\": 3 // cleared \n},\n"
                             "  \"lastUserID\": \"Guest\" /* last */ }, \"b\": [1 //  \n]}"}) {
        writeFile(root / "odd.json", text);
        const std::string packed = (root / "odd.dat").string();
        const ToolRun encoded = run({"encode", (root / "odd.json").string(), packed});
        ASSERT_EQ(encoded.status, 0) << encoded.errors;
        const ToolRun decoded = run({"decode", packed});
        ASSERT_EQ(decoded.status, 0) << decoded.errors;
        EXPECT_EQ(parsed(decoded.output), parsed(text)) << decoded.output;
    }
}

TEST_F(DataToolTest, RefusesBadInputClearly) {
    writeFile(root / "broken.json", "{ \"system\": ");
    const ToolRun broken =
        run({"encode", (root / "broken.json").string(), (root / "x.dat").string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.errors.find("is not a JSON document"), std::string::npos);
    // A refused encode must not leave an output file that could be taken for a good one.
    EXPECT_FALSE(std::filesystem::exists(root / "x.dat"));
    EXPECT_EQ(run({"decode", (root / "missing.dat").string()}).status, 1);
    // Input that the packed file would not give back as it is, refused with its place.
    const struct {
        const char* text;
        // Looked for anywhere in the error text. Places are member names joined by slashes, with
        // list elements counted from 0: the bad text after the 1 is list/[1].
        const char* place;
    } unpackable[] = {
        {"{\"system\": {\"name\": \"\xE8\xD3\x86\"}}", "system/name"},
        {"{\"list\": [1, \"\x95\"]}", "list/[1]"},
        {R"({"a\u0000b": 1, "a\u0000c": 2})", "a\\u0000"},
        {"{\"a\": 1}\n/* never closed", "line 2"},
    };
    for (const auto& u : unpackable) {
        writeFile(root / "odd.json", u.text);
        const ToolRun refused =
            run({"encode", (root / "odd.json").string(), (root / "odd.dat").string()});
        EXPECT_EQ(refused.status, 1) << u.text;
        EXPECT_NE(refused.errors.find(u.place), std::string::npos) << refused.errors;
        // The rows share one output name, so this also shows that no earlier row left a file.
        EXPECT_FALSE(std::filesystem::exists(root / "odd.dat")) << u.text;
    }
    // A command line it cannot take: one line naming what is wrong, exit status 2.
    const struct {
        // Without the tool's path, which run() adds; the first row therefore runs the tool with no
        // arguments at all.
        std::vector<std::string> arguments;
        const char* named;
    } refusedLines[] = {
        {{}, "COMMAND"},
        {{"encode", configJson}, "encode INPUT.json OUTPUT.dat"},
        {{"decode", configJson, "--unknown"}, "--unknown"},
        {{"section", configJson}, "section INPUT.dat SECTION"},
        {{"pack", configJson}, "pack"},
        {{"decode", configJson, "--passphrase"}, "--passphrase"},
    };
    for (const auto& r : refusedLines) {
        const ToolRun refused = run(r.arguments);
        EXPECT_EQ(refused.status, 2) << r.named;
        EXPECT_NE(refused.errors.find(r.named), std::string::npos) << refused.errors;
        EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1)
            << refused.errors;
    }
}

}  // namespace
