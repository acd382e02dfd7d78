/*
 * Pins down which fields of a damage record travel with it. Type, count, stun duration and coin
 * reward are designer data that survive copies, assignments and moves and load from JSON, while
 * owner and item belong to one use at run time and are dropped. The tests fill a record, pass it
 * through each operation and compare the designer fields. They also cover telling the two record
 * types apart through a base pointer and the defaults left by missing keys.
 */
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "game/common/DamageInfoItem.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class DamageInfoTest : public WorldFixture {
protected:
    // A configuration's record, handed to a holder the way an item built from it would be.
    void Configure(DamageInfoItem& record, const char* holderName) {
        // Type, stun duration and coin reward differ from the defaults checked in the last test,
        // so a field lost in a copy is noticed.
        record.Type = DamageType::Stun;
        record.Count = 3;
        record.StunDuration = 1.5f;
        record.CoinReward = 7;
        record.Owner = &GetWorld().CreateObject(holderName);
    }

    static void ExpectDesignerFields(const DamageInfoItem& record) {
        EXPECT_EQ(record.Type, DamageType::Stun);
        EXPECT_EQ(record.Count, 3);
        // Exact comparison is fine because 1.5 has an exact binary form and is copied, never
        // computed.
        EXPECT_EQ(record.StunDuration, 1.5f);
        EXPECT_EQ(record.CoinReward, 7);
    }
};

TEST_F(DamageInfoTest, CopyKeepsDesignerFieldsAndDropsRunTimeOnes) {
    DamageInfoItem configured;
    Configure(configured, "Holder");
    SceneObject* holder = configured.Owner.Get();

    const DamageInfoItem copy(configured);
    ExpectDesignerFields(copy);
    EXPECT_FALSE(copy.Owner.IsAlive());
    EXPECT_FALSE(copy.Item.IsAlive());

    // Building an item sets the copy's owner; the configuration's record stays as it was.
    DamageInfoItem built(configured);
    built.Owner = &GetWorld().CreateObject("OtherHolder");
    // Changing a designer field too shows that the records share no state: the configured count
    // stays 3 when the built one becomes 9.
    built.Count = 9;
    EXPECT_EQ(configured.Owner.Get(), holder);
    EXPECT_EQ(configured.Count, 3);
}

TEST_F(DamageInfoTest, AssignmentAndMovesDropRunTimeFieldsLikeACopy) {
    DamageInfoItem source;
    Configure(source, "Holder");

    DamageInfoItem assigned;
    // The target starts with an owner of its own, so the assignment has to clear it. Keeping the
    // old owner would be as wrong as taking over the source's.
    assigned.Owner = &GetWorld().CreateObject("PreviousHolder");
    assigned = source;
    ExpectDesignerFields(assigned);
    EXPECT_FALSE(assigned.Owner.IsAlive());

    // A move behaves like a copy here: the designer fields arrive and the owner does not.
    DamageInfoItem moved(std::move(source));
    ExpectDesignerFields(moved);
    EXPECT_FALSE(moved.Owner.IsAlive());

    // The plain record through its own copy and assignment.
    DamageInfo plain;
    plain.Type = DamageType::Dance;
    plain.Owner = &GetWorld().CreateObject("Thrower");
    DamageInfo plainCopy(plain);
    EXPECT_EQ(plainCopy.Type, DamageType::Dance);
    EXPECT_FALSE(plainCopy.Owner.IsAlive());
    // Assigning the owner field alone does carry it over; only copying or assigning the whole
    // record drops it. The plain copy therefore has an owner again, and the next line must remove
    // it.
    plainCopy.Owner = plain.Owner;
    plainCopy = plain;
    EXPECT_FALSE(plainCopy.Owner.IsAlive());
}

TEST_F(DamageInfoTest, ReceiversCanTellAnItemRecordFromAPlainOne) {
    const DamageInfoItem itemRecord;
    const DamageInfo plainRecord;
    // The pointers have the base type, as a damage listener receives them, so only the dynamic
    // type can tell the records apart.
    const DamageInfo* hits[] = {&itemRecord, &plainRecord};
    EXPECT_NE(dynamic_cast<const DamageInfoItem*>(hits[0]), nullptr);
    EXPECT_EQ(dynamic_cast<const DamageInfoItem*>(hits[1]), nullptr);
}

TEST_F(DamageInfoTest, DesignerFieldsLoadFromContentAndRunTimeOnesAreNotContent) {
    const nlohmann::json fields = nlohmann::json::parse(R"({
        "_damageInfo": {"type": "Stun", "count": 3, "stunDuration": 1.5, "coinReward": 7, "owner": null}
    })");
    ContentContext context("item_config.json");
    JsonFieldReader reader(fields, "fields", context, true);
    DamageInfoItem record;
    VisitField(reader, "_damageInfo", record);
    reader.Finish();

    ExpectDesignerFields(record);
    // An unknown key is reported as a warning and does not count as an error.
    EXPECT_EQ(context.ErrorCount(), 0);
    // The owner is set at run time only, so the strict reader flags it as an unknown key.
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "owner"));
}

TEST_F(DamageInfoTest, MissingFieldsKeepTheDesignerDefaults) {
    const nlohmann::json fields = nlohmann::json::parse(R"({"count": 2})");
    ContentContext context("item_config.json");
    JsonFieldReader reader(fields, "", context, true);
    DamageInfoItem record;
    // The fields are read from the root object itself, without the _damageInfo key around them.
    // Only count is present, so the other three must keep the values of a fresh record.
    record.VisitFields(reader);
    reader.Finish();

    EXPECT_EQ(record.Type, DamageType::Normal);
    EXPECT_EQ(record.Count, 2);
    EXPECT_EQ(record.StunDuration, 0.0f);
    EXPECT_EQ(record.CoinReward, 0);
    EXPECT_EQ(context.ErrorCount(), 0);
}

} // namespace
