/*
 * Checks how YAML content becomes entities, components and assets, and how records pass through
 * JSON. Small registered classes describe their fields to the type system; tests then define
 * documents in memory, spawn or instantiate them and inspect the result or the logged errors. The
 * JSON tests use plain records and need no running engine. Registration is global, so the classes
 * declared here also show up in the lists of unused components.
 */
#include "platform/assets/not_placed.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The values are negative, zero and past a gap, so a name looked up by position instead of by
// value would come out wrong.
enum class Mood { None = -1, Calm, Wild = 7 };

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};

struct Flavour : Asset {
    static void Describe(Type<Flavour>& type) {
        type.Field("sugar", &Flavour::sugar);
        type.Field("goesWith", &Flavour::goesWith);
    }
    int sugar = 0;
    Ref<Flavour> goesWith;
};
ENGINE_REGISTER(Flavour);

// Has one field of each kind that content can fill. Greeter is a second base that is no Component,
// so friends has to reach an interface inside the object.
struct Probe : Component, Greeter {
    static void Describe(Type<Probe>& type) {
        type.Field("label", &Probe::label);
        type.Field("mood", &Probe::mood);
        type.Field("size", &Probe::size);
        type.Field("target", &Probe::target);
        type.Field("friends", &Probe::friends);
        type.Field("byName", &Probe::byName);
        type.Field("flavour", &Probe::flavour);
        type.Field("makes", &Probe::makes);
        type.Field("onTap", &Probe::onTap);
        type.Method("Rename", &Probe::Rename);
    }
    std::string Greet() const override { return label; }
    void Rename(const std::string& text) { label = text; }

    std::string label;
    Mood mood = Mood::Calm;
    Vec2 size;
    Ref<Entity> target;
    std::vector<Ref<Greeter>> friends;
    OrderedMap<std::string, Ref<Probe>> byName;
    Ref<Flavour> flavour;
    Template<Probe> makes;
    Calls onTap;
};
ENGINE_REGISTER(Probe);

// The reference is filled from the surroundings when content leaves it out, and it is an error if
// nothing is found there.
struct Needy : Component {
    static void Describe(Type<Needy>& type) { type.Field("probe", &Needy::probe).Required().Wire(Wiring::Nearby); }
    Ref<Probe> probe;
};
ENGINE_REGISTER(Needy);

struct Plain : Component {
    static void Describe(Type<Plain>&) {}
};
ENGINE_REGISTER(Plain);

// Naming its base in Describe is what lets a use of Fancy count as a use of Plain too.
struct Fancy : Plain {
    static void Describe(Type<Fancy>& type) { type.Base<Plain>(); }
};
ENGINE_REGISTER(Fancy);

using ContentTest = EngineTest;

TEST_F(ContentTest, AClassIsInUseWhereContentUsesItOrAClassDerivedFromIt) {
    // Asks for the list anew on each call, so the counts follow what has been spawned since.
    const auto unused = [](std::string_view name) { return std::ranges::count(Content::UnusedComponents(), name); };
    EXPECT_EQ(unused("Plain"), 1);
    EXPECT_EQ(unused("Fancy"), 1);
    Spawn("Fancy: {}");
    EXPECT_EQ(unused("Plain"), 0);
    EXPECT_EQ(unused("Fancy"), 0);
    EXPECT_EQ(unused("Needy"), 1);
}

TEST_F(ContentTest, AFileDefinedInMemoryLastsUntilTheShutdownAndTheShippedOneItStoodInForComesBack) {
    const std::string shipped = "templates/base/items.yaml";
    const auto draggables = [] { return Content::FindDocuments("templates", "Draggable"); };
    // One file may hold several documents, so they are counted by path.
    const auto ofShipped = [&] {
        return std::ranges::count(Content::Documents("templates"), shipped, &Document::path);
    };
    ASSERT_EQ(draggables().size(), 1u);
    const std::string text = draggables().front()->text;
    const auto documents = ofShipped();
    // The definition replaces the whole file and not just the document of that name, so a single
    // document is left under the path.
    Content::Define(shipped, "name: Draggable\nPlain: ~\n");
    Content::Define("templates/TestOnly.yaml", "Plain: ~");
    ASSERT_EQ(draggables().size(), 1u);
    EXPECT_THAT(draggables().front()->text, HasSubstr("Plain: ~"));
    EXPECT_EQ(ofShipped(), 1);

    // Only a restart drops the definitions made in memory; the original text and number of
    // documents must then be back.
    Application::Shutdown();
    Application::Start(options);
    ASSERT_EQ(draggables().size(), 1u);
    EXPECT_EQ(draggables().front()->text, text);
    EXPECT_EQ(ofShipped(), documents);
    EXPECT_FALSE(Template<>("TestOnly"));
    EXPECT_FALSE(Content::Exists("templates/TestOnly.yaml"));
}

TEST_F(ContentTest, ATemplateExtendsAnotherAndFillsItsParameters) {
    Content::Define("templates/test.yaml", R"(
name: TestPart
params: {width: 1}
Probe: {size: [$width, $(width / 2 + 1)]}
---
name: TestBase
params: {word: plain, width: 2, extra: ~}
Probe: {label: $(word)_front, mood: Wild}
children:
  Part: {extends: TestPart, width: $width}
  Extra: {if: $extra}
  Group: {children: {Gone: ~, Kept: ~}}
---
name: TestFancy
extends: TestBase
word: fancy
width: 6
Probe: {mood: None}
children:
  Group/Gone: remove
)");
    // The outermost values win: word is fancy and width is 6, which Part passes on, giving a size
    // of 6 by 6 / 2 + 1 = 4. The label is kept from the base, since only mood is overridden. Extra
    // is left out because its condition is null.
    const Template<Probe> fancy("TestFancy");
    EXPECT_EQ(fancy->label, "fancy_front");
    EXPECT_EQ(fancy->mood, Mood::None);
    const Entity& copy = fancy.Instantiate().GetEntity();
    EXPECT_EQ(copy.Name(), "TestFancy");
    EXPECT_EQ(copy.Find("Part")->GetComponent<Probe>()->size, Vec2(6, 4));
    EXPECT_TRUE(copy.Find("Group/Kept"));
    EXPECT_FALSE(copy.Find("Group/Gone"));
    EXPECT_FALSE(copy.Find("Extra"));
}

TEST_F(ContentTest, ACopyRefersToItselfAndKeepsReferencesToTheOutside) {
    Probe& source = Spawn<Probe>(R"(
Probe: {target: /, friends: [A, "B:Probe#second"], byName: {a: A}, onTap: A.Rename(tapped)}
children:
  A: {Probe: {label: a}}
  B: {Probe: {label: b1}, Probe#second: {label: b2}, children: {C: {Needy: ~}}}
)");
    Probe& outsider = Spawn<Probe>("Probe: {label: outsider}");
    source.friends.emplace_back(&outsider);

    // The outsider is not part of the copied tree, so the copy must keep pointing at it, while
    // references within the tree move to the copied objects.
    Probe& copy = Instantiate(source);
    // With the original gone, a reference that still led into it would fail the checks below.
    DestroyNow(source.GetEntity());
    // Renames the A of the copy, which is why byName finds "tapped" there and not "a".
    copy.onTap.Invoke();
    EXPECT_EQ(copy.target, &copy.GetEntity());
    EXPECT_EQ(copy.byName.At("a")->label, "tapped");
    EXPECT_EQ(copy.friends[1]->Greet(), "b2");
    EXPECT_EQ(copy.friends[2]->Greet(), "outsider");
    // C has no Probe of its own, so the wiring found the first one on its parent B.
    EXPECT_EQ(copy.GetEntity().GetComponentInChildren<Needy>()->probe->label, "b1");
}

TEST_F(ContentTest, AssetsExtendAndReferToEachOther) {
    Content::Define("data/test.yaml", R"(
name: TestMint
class: Flavour
sugar: 3
goesWith: TestLime
---
name: TestLime
extends: TestMint
goesWith: TestMint
)");
    // The two assets refer to each other, and TestMint names TestLime before it is defined, so
    // loading has to cope with a cycle. TestLime inherits the sugar of 3 and replaces only
    // goesWith.
    const Flavour& mint = *Spawn<Probe>("Probe: {flavour: TestMint}").flavour;
    EXPECT_EQ(mint.goesWith->sugar, 3);
    EXPECT_EQ(mint.goesWith->goesWith, &mint);
    // A mapping in place of a name makes an asset on the spot.
    EXPECT_EQ(Spawn<Probe>("Probe: {flavour: {sugar: 9}}").flavour->sugar, 9);
}

TEST_F(ContentTest, MistakesAreReportedWithFileAndLine) {
    // The last one has no value at all for YAML, because a # after a space starts a comment.
    const std::pair<const char*, const char*> cases[] = {
        {"Porbe: ~", "no component class 'Porbe'"},
        {"Probe: {lable: x}", "no field 'lable'"},
        {"Probe: {mood: Sad}", "Sad"},
        {"Probe: {size: big}", "does not fit"},
        {"Probe: {target: Nobody}", "Nobody"},
        {"Probe: {flavour: Mud}", "no Flavour"},
        {"Probe: {makes: Nothing}", "no template"},
        {"Probe: {onTap: .Explode}", "Explode"},
        {"Probe: {label: $missing}", "no parameter"},
        {"Needy: {}", "needs 'probe'"},
        {"extends: Nothing", "no template"},
        {"postion: [1, 2]", "postion"},
        {"layer: Nowhere", "no layer"},
        {"tag: #FF0000", "quotes"},
    };
    int number = 0;
    for (const auto& [yaml, message] : cases) {
        const std::string name = fmt::format("TestMistake{}", ++number);
        Content::Define("templates/" + name + ".yaml",
                        fmt::format("name: First{}\n---\nname: {}\n{}\n", name, name, yaml));
        // Asking for the prototype makes the template get built, and with it the error. Exactly
        // one is expected for each mistake.
        Template<>(name).Prototype();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".yaml:4:"), HasSubstr(message)))) << yaml;
    }
}

struct Stored {
    static void Describe(Type<Stored>& type) { type.Field("<Id>k__BackingField", &Stored::id); }
    std::string id;
};

// Fields of the base are written first, then its own in the order described.
struct Record : Stored {
    static void Describe(Type<Record>& type) {
        type.Base<Stored>();
        type.Field("mood", &Record::mood);
        type.Field("at", &Record::at);
        type.Field("ticks", &Record::ticks);
        type.Field("texts", &Record::texts);
    }
    Mood mood = Mood::Wild;
    Vec2 at{0.1f, 3};
    // This is 2^53 + 1, which a double cannot hold; a detour through one would change the last
    // digit.
    std::int64_t ticks = 9007199254740993;
    // The keys are out of alphabetical order, so a map that sorted them would be noticed.
    OrderedMap<std::string, std::string> texts{{"z", "say \"hi\"\n"}, {"a", ""}};
};

TEST(JsonTest, RecordsAreCompactInDeclaredOrderAndRoundTrip) {
    const std::string text =
        R"({"<Id>k__BackingField":"","mood":7,"at":{"x":0.1,"y":3.0},"ticks":9007199254740993,)"
        R"("texts":{"_serializedList":[{"Key":"z","Value":"say \"hi\"\n"},{"Key":"a","Value":""}]}})";
    EXPECT_EQ(ToJson(Record()), text);
    // Differs from the expected record in every field, so each value has to come from the text.
    Record record{{"x"}, Mood::Calm, {}, 0, {}};
    ASSERT_TRUE(ReadJson(text, record));
    EXPECT_EQ(ToJson(record), text);
}

TEST(JsonTest, MissingAndMisfittingValuesKeepTheirDefaultsAndRubbishIsRefused) {
    // A field that does not fit keeps its default alone: x stays 0.1 while y beside it becomes 5.
    const auto record = FromJson<Record>(R"({"unknown":1,"ticks":"many","at":{"y":5}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ticks, Record().ticks);
    EXPECT_EQ(record->at, Vec2(0.1f, 5));
    // The last text nests 100000 arrays, which would exhaust the stack of a parser that recursed
    // without a limit.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("{\"at\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(FromJson<Record>(text));
    }
}

// A stored file that only this program writes holds each key once; a reader could only guess which of two is meant.
TEST(JsonTest, AKeyGivenTwiceInOneObjectAnywhereIsDamageToAStrictReader) {
    std::string error;
    for (const char* text : {R"({"mood":1,"mood":2})", R"({"at":{"x":1,"x":2}})",
                             R"({"texts":{"_serializedList":[{"Key":"a","Key":"b","Value":""}]}})"}) {
        EXPECT_TRUE(FromJson<Record>(text)) << text;
        EXPECT_FALSE(FromJsonStrictly<Record>(text, &error)) << text;
        EXPECT_THAT(error, testing::HasSubstr("is given twice")) << text;
    }
    // The same key in different objects, or a key that equals some value, is no repetition.
    EXPECT_TRUE(FromJsonStrictly<Record>(R"({"at":{"x":1},"texts":{"_serializedList":[{"Key":"x","Value":""}]}})"));
}

// A file that only the program writes holds each value in the kind it writes: a number where a text belongs, or a
// text where a number does, is damage to a strict reader, while a lenient one still takes what it can.
TEST(JsonTest, AStrictReaderRefusesAValueOfAnotherKindThanItsField) {
    for (const char* text : {R"({"<Id>k__BackingField":7})", R"({"ticks":"5"})", R"({"ticks":true})",
                             R"({"texts":{"_serializedList":[{"Key":"a","Value":1}]}})"}) {
        EXPECT_FALSE(FromJsonStrictly<Record>(text)) << text;
    }
    EXPECT_EQ(FromJson<Record>(R"({"<Id>k__BackingField":7})")->id, "7");
    EXPECT_TRUE(FromJsonStrictly<Record>(ToJson(Record())));
}

TEST(EnumTest, NamesComeFromTheDeclaration) {
    EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::None, Mood::Calm, Mood::Wild));
    EXPECT_EQ(EnumName(Mood::Wild), "Wild");
    EXPECT_EQ(ParseEnum<LoadMode>("Additive"), LoadMode::Additive);
    // Only names are parsed; the digits of a value are refused.
    EXPECT_EQ(ParseEnum<LoadMode>("2"), std::nullopt);
}

struct LeftOut : Component {};
ENGINE_REGISTER(LeftOut);
struct MadeInPlace : Component {};
ENGINE_REGISTER(MadeInPlace);
ENGINE_NOT_PLACED(MadeInPlace, "made by code");

TEST(UnusedComponentsTest, ThoseMeantToStaySoComeLastWithTheirReason) {
    // The list is fetched once, because the iterators below are compared and must belong to the
    // same vector.
    const std::vector<std::string> names = Content::UnusedComponents();
    const auto leftOut = std::ranges::find(names, "LeftOut");
    const auto marked = std::ranges::find(names, "MadeInPlace (made by code)");
    ASSERT_NE(leftOut, names.end());
    ASSERT_NE(marked, names.end());
    EXPECT_EQ(std::ranges::count(names, "MadeInPlace"), 0);
    // Every class still to be placed comes before every marked one.
    const auto firstMarked = std::ranges::find_if(names, [](const std::string& name) { return name.ends_with(")"); });
    EXPECT_LT(leftOut, firstMarked);
    EXPECT_TRUE(std::all_of(firstMarked, names.end(), [](const std::string& name) { return name.ends_with(")"); }));
}

}  // namespace
}  // namespace engine
