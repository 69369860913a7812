// The club rules panel.
#include "club/hall/ClubRule.h"
#include "engine/io/XmlElement.h"
#include "engine/nodes/Label.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

namespace {

using ClubRuleTest = Stage;

TEST_F(ClubRuleTest, AParagraphWithoutThreeColoursTakesTheColourBeforeIt) {
    loadSheets();
    ClubRule* rules = show<ClubRule>();
    EXPECT_GT(rules->paragraphs().m_nodeVec.size(), 3u) << "the packaged rules";
    // Parsing replaces the packaged paragraphs. Two or four colour parts are both refused, and the
    // fallback carries on: "b" takes the colour of "a", and "c" takes it from "b", so both end up
    // like "a".
    rules->parse(engine::XmlElement::parse(R"(<Root><Expanation>
        <t size="30" text="a" color="10,20,30"/><t size="20" text="b" color="40,50"/>
        <t size="20" text="c" color="1,2,3,4"/><t size="22" text="d" color="7,8,9"/></Expanation></Root>)",
                                           "Root"));
    const auto& labels = rules->paragraphs().m_nodeVec;
    ASSERT_EQ(labels.size(), 4u);
    const auto colourOf = [&](std::size_t i) {
        const engine::Color color = labels[i]->color();
        return std::tuple(color.r, color.g, color.b);
    };
    EXPECT_EQ(colourOf(1), colourOf(0));
    EXPECT_EQ(colourOf(2), colourOf(0));
    EXPECT_EQ(colourOf(3), std::tuple(7, 8, 9));
    // The cast relies on the paragraphs being labels.
    EXPECT_EQ(static_cast<engine::Label&>(*labels[0]).fontSize(), 30);
    EXPECT_TRUE(LogWatch::contains("color parse error!!!!!"));

    rules->parse(engine::XmlElement::parse("<Root><Expanation/></Root>", "Root"));
    EXPECT_TRUE(rules->paragraphs().m_nodeVec.empty());
    // 365 is the height that remains when there are no paragraphs.
    EXPECT_EQ(rules->paragraphs().height(), 365);
}

}  // namespace
