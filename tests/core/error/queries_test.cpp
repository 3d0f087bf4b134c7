/*
 * Checks what the zebv_errmsg queries answer for invalid records, valid ones and those that carry
 * an extra text. A record is valid when its self field holds its own address, so the cases build
 * one with record and then set self in place. Some queries also write to the record: the file and
 * severity texts are stored in it and extra may be replaced, so the cases look at those fields
 * after the calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/startup_dir.h"
#include "zeb/errmsg.h"

namespace {

constexpr MSG_ID kFailedToFindFile = 0x01530001;
constexpr MSG_ID kFailedToFindName = 0x01530002;
constexpr MSG_ID kWholeExtra = 0x01320001;

// A record as the dispatcher builds it.
ZEB_ERRMSG record(MSG_ID id, int severity, const void* extra = nullptr)
{
    // self stays null, since the record's final address is known only to the caller, who has to
    // set it.
    ZEB_ERRMSG message{};
    message.id = id;
    message.severity = severity;
    message.extra = extra;
    return message;
}

TEST(Queries, InvalidRecordsGiveNeutralAnswers)
{
    ZEB_ERRMSG moved = record(kFailedToFindFile, SEV_WARNING);
    moved.self = &moved + 1;  // a whole copy keeps its original's address
    // Filled in to show that the values of an invalid record are not given out.
    moved.object = &moved;
    moved.line = 7;
    for (ZEB_ERRMSG* message : {static_cast<ZEB_ERRMSG*>(nullptr), &moved}) {
        EXPECT_FALSE(zebv_errmsg_is_valid(message));
        EXPECT_EQ(zebv_errmsg_get_sev_id(message), SEV_FATAL);
        EXPECT_EQ(zebv_errmsg_get_msg_id(message), 0);
        EXPECT_EQ(zebv_errmsg_get_code_line(message), 0);
        EXPECT_STREQ(zebv_errmsg_get_code_file(message), "");
        EXPECT_EQ(zebv_errmsg_get_tgt_object(message), nullptr);
        EXPECT_EQ(zebv_errmsg_get_req_object(message), nullptr);
        EXPECT_STREQ(zebv_errmsg_get_api_name(message), "");
        EXPECT_STREQ(zebv_errmsg_get_sev_text(message), "");
        EXPECT_STREQ(zebv_errmsg_get_cat_text(message), "");
        EXPECT_STREQ(zebv_errmsg_get_msg_text(message), "Invalid ZEB_ERRMSG object");
        char buffer[16] = "untouched";
        EXPECT_STREQ(zebv_errmsg_get_text(message, kFailedToFindFile, buffer, sizeof buffer), "");
    }
}

TEST(Queries, TextsOfAValidRecord)
{
    ZEB_ERRMSG message = record(kFailedToFindFile, SEV_ERROR);
    message.self = &message;
    message.object = &message;
    message.line = 31;
    EXPECT_TRUE(zebv_errmsg_is_valid(&message));
    // Only object is set, yet both object queries answer with it.
    EXPECT_EQ(zebv_errmsg_get_tgt_object(&message), &message);
    EXPECT_EQ(zebv_errmsg_get_req_object(&message), &message);
    EXPECT_EQ(zebv_errmsg_get_code_line(&message), 31);
    EXPECT_STREQ(zebv_errmsg_get_cat_text(&message),
                 "Correctly requested operation failed (Failed to find)");
    EXPECT_STREQ(zebv_errmsg_get_api_name(&message), "ZEB fendral internal call");
    EXPECT_STREQ(zebv_errmsg_get_msg_text(&message), "Failed to find file");
    // Room for seven characters and the terminator.
    char buffer[8];
    EXPECT_STREQ(zebv_errmsg_get_text(&message, kFailedToFindName, buffer, sizeof buffer),
                 "Failed ");

    // file was left null; the query answers unknown and stores that in the record.
    EXPECT_STREQ(zebv_errmsg_get_code_file(&message), "unknown");
    EXPECT_STREQ(message.file, "unknown");

    // A severity beyond the named ones, such as 7, reads as fatal.
    const struct {
        int severity;
        const char* text;
    } severities[] = {{SEV_WARNING, "WARNING: "},
                      {SEV_ERROR, "ERROR: "},
                      {SEV_FATAL, "FATAL ERROR: "},
                      {7, "FATAL ERROR: "}};
    for (const auto& s : severities) {
        message.severity = s.severity;
        EXPECT_STREQ(zebv_errmsg_get_sev_text(&message), s.text);
        EXPECT_STREQ(message.sev_text, s.text);
    }
}

TEST(Queries, ExtraTextFillsTheMessageText)
{
    const zeb::test::StartupDir dir;
    dir.write("ERRCODES.TXT",
              "0x01530001 \"Failed to find file %s\"\n"
              "0x01530002 \"%s: %d%% %s%s%s%s%s%s%s%s%s%s%s%s|\"\n");
    struct Case {
        MSG_ID id;
        const char* extra;
        const char* text;
        bool extra_kept;
    };
    const std::string long_extra(43, 'a');
    // The 43 characters are too long to be filled into the first layout, so extra becomes an empty
    // string; under kWholeExtra the same string is the whole text and is kept. With x, the first
    // %s takes the extra, the following ones come out empty, and the last stands because the
    // supplied texts have run out.
    const Case cases[] = {
        {kFailedToFindFile, "a.txt", "Failed to find file a.txt", true},
        {kFailedToFindFile, long_extra.c_str(), "Failed to find file ", false},
        {kFailedToFindName, "x", "x: %d% %s|", true},
        {kWholeExtra, long_extra.c_str(), long_extra.c_str(), true},
    };
    for (const Case& c : cases) {
        ZEB_ERRMSG message = record(c.id, SEV_WARNING, c.extra);
        message.self = &message;
        EXPECT_STREQ(zebv_errmsg_get_msg_text(&message), c.text);
        EXPECT_STREQ(static_cast<const char*>(message.extra), c.extra_kept ? c.extra : "");
    }

    // A small value is no text: the message text is the id's text as it stands.
    ZEB_ERRMSG message = record(kFailedToFindFile, SEV_WARNING, reinterpret_cast<void*>(255));
    message.self = &message;
    EXPECT_STREQ(zebv_errmsg_get_msg_text(&message), "Failed to find file %s");
}

}  // namespace
