// What the interface pass draws, in which order and how, seen through a recording renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/media/AnimatedProperty.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// One recorded drawing call. Fields that a kind does not use keep their defaults: text has an
// origin but an empty rect, and a polygon or line has only its colour.
struct Call {
    std::string kind;
    Rect rect;
    Color color;
    float radius = 0;
    std::string text;
    Vec2 origin;
};

// Writes down each drawing call in order instead of drawing. Sizes and text measures come from
// Canvas and the approximate metrics, so layout results are predictable without a window or fonts.
class RecordingRenderer : public Renderer {
public:
    std::vector<Call> calls;
    void Add(std::string kind, Rect r = {}, Color c = {}, float radius = 0, std::string text = {},
             Vec2 origin = {}) {
        calls.push_back({std::move(kind), r, c, radius, std::move(text), origin});
    }

    Vec2 ScreenSize() const override { return Canvas::ScreenSize(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    // Only the corner radius is kept. The other float is dropped here and in StrokeRect, so tests
    // cannot check it through the recording.
    void FillRect(const Rect& r, Color c, float radius, float) override { Add("rect", r, c, radius); }
    void StrokeRect(const Rect& r, Color c, float, float radius) override { Add("stroke", r, c, radius); }
    // Stored as the square around the circle: centre (30, 30) with radius 30 becomes {0, 0, 60,
    // 60}.
    void FillCircle(Vec2 centre, float radius, Color c) override {
        Add("circle", {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c, radius);
    }
    void FillPolygon(const std::vector<Vec2>&, Color c) override { Add("polygon", {}, c); }
    void DrawLine(Vec2, Vec2, float, Color c) override { Add("line", {}, c); }
    void DrawSprite(const Sprite&, const Rect& r, Color c, float) override { Add("sprite", r, c); }
    float MeasureText(std::string_view s, const FontStyle& style) override {
        return ApproximateTextMetrics::Measure(s, style);
    }
    float LineHeight(const FontStyle& style) override { return ApproximateTextMetrics::LineHeight(style); }
    float Ascent(const FontStyle& style) override { return ApproximateTextMetrics::Ascent(style); }
    void DrawText(std::string_view s, Vec2 origin, const FontStyle&, Color c) override {
        Add("text", {}, c, 0, std::string(s), origin);
    }
    // Clips go into the same list as the shapes, so a test can see which shapes fall between a
    // clip and its unclip.
    void PushClip(const Rect& r) override { Add("clip", r); }
    void PopClip() override { Add("unclip"); }
    bool SaveScreenshot(const std::string&, int) override { return false; }
};

// Starts each test with one canvas on a 1920 by 1080 screen, where a canvas unit is one pixel. The
// screen size is global, so TearDown sets it to 1280 by 720 again.
class UiDraw : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas::SetScreenSize({1920, 1080});
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Canvas::SetScreenSize({1280, 720});
    }
    static Image* Picture(const std::string& name, GameObject* parent, Rect r, Color c) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With anchors and pivot all at the lower left corner, r's position is the offset from the
        // parent's lower left corner and sizeDelta is the full size.
        rt->anchorMin = rt->anchorMax = rt->pivot = Vec2{0, 0};
        rt->sizeDelta = {r.width, r.height};
        rt->SetAnchoredPosition({r.x, r.y});
        auto* image = o->AddComponent<Image>();
        image->color = c;
        return image;
    }
    // Uses a new recorder for each pass, so the result holds the calls of that pass alone.
    std::vector<Call> Draw() {
        RecordingRenderer r;
        UiSystem::Draw(r);
        return r.calls;
    }
    static std::vector<float> Reds(const std::vector<Call>& calls) {
        std::vector<float> out;
        for (const Call& c : calls)
            out.push_back(c.color.r);
        return out;
    }
    GameObject* canvas = nullptr;
};

// Allows a small error because positions scaled by 2/3 are not exact in floating point.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(UiDraw, CanvasesInSortingOrderThenParentsBeforeChildrenInSiblingOrder) {
    // Each picture's red channel names it.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->sortingOrder = 2;
    Picture("T", top, {0, 0, 10, 10}, {0.9f, 0, 0});
    Image* a = Picture("A", canvas, {0, 0, 10, 10}, {0.1f, 0, 0});
    Picture("A1", &a->gameObject(), {0, 0, 10, 10}, {0.2f, 0, 0});
    Image* b = Picture("B", canvas, {0, 0, 10, 10}, {0.3f, 0, 0});
    // An inactive object adds no call, so 0.5 is missing from the expected list.
    Picture("Hidden", canvas, {0, 0, 10, 10}, {0.5f, 0, 0})->gameObject().SetActive(false);
    EXPECT_EQ(Reds(Draw()), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));

    // B now comes before A, while A1 still follows its parent directly. The negative sorting order
    // moves the whole Top canvas to the front of the list, which means it is drawn underneath.
    b->gameObject().SetAsFirstSibling();
    top->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Reds(Draw()), (std::vector<float>{0.9f, 0.3f, 0.1f, 0.2f}));
}

TEST_F(UiDraw, ImagesWithoutPicturesDrawTheirShapeScaledToTheScreen) {
    Canvas::SetScreenSize({1280, 720});  // scale 2/3
    const float s = 2.0f / 3;
    const Color panel = Color::Hex(0x2b2836);
    Image* rounded = Picture("Rounded", canvas, {0, 0, 300, 150}, panel);
    // The outline adds a stroke call right after the fill, so four pictures make five calls.
    rounded->outlineWidth = 3;
    Image* circle = Picture("Circle", canvas, {300, 0, 90, 90}, panel);
    circle->shape = Image::Shape::CIRCLE;
    Image* bar = Picture("Bar", canvas, {600, 0, 300, 30}, panel);
    bar->shape = Image::Shape::RECT;
    // A quarter of 300 leaves 75 units, drawn 50 pixels wide from the left edge. The RECT shape
    // has square corners, hence the zero radius below.
    bar->fillAmount = 0.25f;
    Image* framed = Picture("Framed", canvas, {900, 0, 100, 100}, Color::White());
    // The path need not exist on disk, as the recorder takes the call without loading anything.
    framed->sprite = std::make_shared<Sprite>(Sprite{"card", "/content/card.png", {50, 70}});
    framed->preserveAspect = true;

    const std::vector<Call> calls = Draw();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, "rect");
    ExpectRect(calls[0].rect, {0, 0, 300 * s, 150 * s});
    EXPECT_FLOAT_EQ(calls[0].radius, 12 * s);
    EXPECT_EQ(calls[0].color, panel);
    EXPECT_EQ(calls[1].kind, "stroke");
    EXPECT_EQ(calls[2].kind, "circle");
    EXPECT_FLOAT_EQ(calls[2].radius, 45 * s);
    EXPECT_EQ(calls[3].kind, "rect");
    ExpectRect(calls[3].rect, {600 * s, 0, 75 * s, 30 * s});
    EXPECT_FLOAT_EQ(calls[3].radius, 0);
    EXPECT_EQ(calls[4].kind, "sprite");
    // A 50 by 70 picture in a 100 by 100 box is limited by its height, so it becomes about 71.4
    // wide and is centred on 950. Scaled, it starts near 609.5 and is about 47.6 wide.
    ExpectRect(calls[4].rect, {(900 + 50 - 50.0f * 100 / 70 / 2) * s, 0, 50.0f * 100 / 70 * s, 100 * s});
}

TEST_F(UiDraw, ArtworkWithoutAFileShowsItsNameOnThePanel) {
    Image* art = Picture("Art", canvas, {0, 0, 400, 300}, Color::Hex(0x8e3b33));
    art->sprite = std::make_shared<Sprite>(Sprite{"Cleave", "", {400, 300}});
    const std::vector<Call> calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, "rect");
    EXPECT_EQ(calls[1].kind, "text");
    EXPECT_EQ(calls[1].text, "Cleave");
    // The box's centre is (200, 150) and y grows upwards. A centred name starts left of the
    // centre, and its baseline lies a little below it.
    EXPECT_GT(calls[1].origin.x, 0);
    EXPECT_LT(calls[1].origin.x, 200);
    EXPECT_GT(calls[1].origin.y, 100);
    EXPECT_LT(calls[1].origin.y, 150);
}

TEST_F(UiDraw, NestedGroupsMultiplyAlpha) {
    auto* outer = canvas->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    Image* panel = Picture("Panel", canvas, {0, 0, 100, 100}, {1, 1, 1, 0.8f});
    // This group sits on the panel itself, so it fades the panel as well as the label under it.
    // Together with the outer group the factor is 0.5 * 0.5 = 0.25.
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* label = GameObject::Create("Label", &panel->gameObject());
    auto* text = label->AddComponent<Text>();
    // The two letters differ in colour, so they arrive as two text calls. The tag's last two
    // digits are its alpha, 0x80 = 128.
    text->text = "<color=#ff000080>x</color>y";
    text->color = {1, 1, 1, 0.5f};

    const std::vector<Call> calls = Draw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(calls[1].color.a, 128 / 255.0f * 0.5f * 0.25f);  // a tag's alpha fades with the text
    EXPECT_FLOAT_EQ(calls[2].color.a, 0.5f * 0.25f);

    // At zero alpha the whole canvas is skipped, rather than drawn with transparent colours.
    outer->alpha = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDraw, AnimationsFadeTheGroupElseThePictureElseTheText) {
    // Has both a group and an image. The animation changes the group alone, so the image's own
    // alpha stays at 1.
    Image* grouped = Picture("Grouped", canvas, {0, 0, 10, 10}, Color::White());
    auto* group = grouped->gameObject().AddComponent<CanvasGroup>();
    Image* picture = Picture("Picture", canvas, {0, 0, 10, 10}, Color::White());
    auto* text = GameObject::Create("Label", canvas)->AddComponent<Text>();
    GameObject* plain = GameObject::Create("Plain", canvas);
    for (GameObject* o : {&grouped->gameObject(), &picture->gameObject(), &text->gameObject()})
        EXPECT_TRUE(AnimatedProperty::Set(*o, "alpha", 0.25f));
    // With no group, image or text there is nothing to fade, and Set reports that by returning
    // false.
    EXPECT_FALSE(AnimatedProperty::Set(*plain, "alpha", 0.25f));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(grouped->color.a, 1);
    EXPECT_FLOAT_EQ(picture->color.a, 0.25f);
    EXPECT_FLOAT_EQ(text->color.a, 0.25f);
}

TEST_F(UiDraw, TextLinesAreAlignedInTheirBox) {
    GameObject* box = GameObject::Create("Box", canvas);
    auto* rt = box->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = Vec2{0, 0};
    rt->sizeDelta = {200, 100};
    auto* text = box->AddComponent<Text>();
    text->text = "abcd\nab";
    text->fontSize = 20;  // 11 px a character, lines 23.4, ascent 18.6
    struct Case {
        Alignment alignment;
        Vec2 first, second;
    };
    // The lines are 44 and 22 wide, so centring in 200 starts them at 78 and 89. Vertically, the
    // top baseline is 100 - 18.6 = 81.4, drawn at 81. In the middle case the 46.8 high block
    // starts at 73.4, giving 54.8 and 31.4, drawn at 55 and 31. Each baseline is rounded from its
    // exact position, not stepped from the rounded one above.
    const Case cases[] = {
        {Alignment::UPPER_LEFT, {0, 81}, {0, 58}},
        {Alignment::MIDDLE_CENTER, {78, 55}, {89, 31}},
        {Alignment::LOWER_RIGHT, {156, 28}, {178, 5}},
    };
    for (const Case& c : cases) {
        // Changing the field is enough: the next pass lays the text out with the new alignment.
        text->alignment = c.alignment;
        const std::vector<Call> calls = Draw();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].origin, c.first) << static_cast<int>(c.alignment);
        EXPECT_EQ(calls[1].origin, c.second) << static_cast<int>(c.alignment);
    }
}

TEST_F(UiDraw, AMaskClipsItsDescendants) {
    Image* window = Picture("Window", canvas, {10, 20, 200, 100}, {0.1f, 0, 0});
    window->gameObject().AddComponent<RectMask>();
    // Reaches past the mask, from x = 160 to 360 while the window ends at 210. It is still drawn,
    // and the clip does the cutting.
    Picture("Inside", &window->gameObject(), {150, 50, 200, 200}, {0.2f, 0, 0});
    Picture("After", canvas, {0, 0, 10, 10}, {0.3f, 0, 0});
    const std::vector<Call> calls = Draw();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, "rect");
    // The clip starts after the window's own picture, so the mask applies to the children. It ends
    // before the next sibling is drawn.
    EXPECT_EQ(calls[1].kind, "clip");
    ExpectRect(calls[1].rect, {10, 20, 200, 100});
    EXPECT_EQ(calls[2].kind, "rect");
    EXPECT_EQ(calls[3].kind, "unclip");
    EXPECT_FLOAT_EQ(calls[4].color.r, 0.3f);
}

}  // namespace
