// Canvas scaling, rect geometry through anchors, pivots and the parent chain, and grid layout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// At 1920 x 1080 the canvas scale is 1, so the expected rects can be read as plain pixels, with
// the origin at the bottom left and y going up.
class UiLayout : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas::SetScreenSize({1920, 1080});
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // The screen size is static state on Canvas and outlives the test, so 1280 x 720 is put back
    // for whatever runs next.
    void TearDown() override {
        EngineTest::TearDown();
        Canvas::SetScreenSize({1280, 720});
    }
    // Where the two anchors meet on an axis, size is the box's size there; where they differ, it
    // is added to the span between them, so a negative value insets the box. The position goes in
    // last, after the anchors and pivot it is measured from.
    RectTransform* Box(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                       Vec2 position, Vec2 size) {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return rt;
    }
    GameObject* root() { return &canvas->gameObject(); }
    Canvas* canvas = nullptr;
};

// Uses EXPECT rather than ASSERT, so one wrong edge still lets the other three be reported.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(UiLayout, ScaleFactorMatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The expected scales assume a 1920 x 1080 reference. Match 0 takes the width ratio, 2340 /
    // 1920 = 1.21875, and match 1 the height ratio, 1080 / 1080 = 1. Match 0.5 averages the
    // logarithms, which gives sqrt(1.21875 x 1) = 1.10397; a plain average would give 1.109375 and
    // fail.
    const Case cases[] = {
        {{1920, 1080}, 0, 1},
        {{1920, 1080}, 1, 1},
        {{1280, 720}, 0, 2.0f / 3},
        {{1280, 720}, 1, 2.0f / 3},
        {{2340, 1080}, 0, 1.21875f},
        {{2340, 1080}, 1, 1},
        {{2340, 1080}, 0.5f, 1.103970f},
        {{1080, 2340}, 0, 0.5625f},
        {{1080, 2340}, 1, 2.1666667f},
    };
    for (const Case& c : cases) {
        Canvas::SetScreenSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // The canvas size is in reference units, so size times scale has to give back the screen.
        // At match 0.5 a 2340 pixel screen is about 2119.6 units wide.
        EXPECT_NEAR(canvas->size().x * c.scale, c.screen.x, 0.01f);
    }
}

TEST_F(UiLayout, RectFollowsAnchorsPivotAndSize) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;
    };
    // Third row: the anchor is the top right corner (1920, 1080), the offset puts the pivot at
    // (1872, 1032), and a pivot of (1, 1) leaves the 100 x 100 box below and left of it, at (1772,
    // 932). Fourth row: the anchors span the screen, so the width is 1920 - 96 = 1824, with 48
    // left at either side. Last row: the pivot is the top left corner at (970, 560), so the bottom
    // edge is 560 - 40 = 520.
    const Case cases[] = {
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
        {{0, 0}, {0, 0}, {0, 0}, {48, 48}, {300, 50}, {48, 48, 300, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-48, -48}, {100, 100}, {1772, 932, 100, 100}},
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-96, -96}, {48, 48, 1824, 984}},
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 120}, {0, 0, 1920, 120}},
        {{.5f, .5f}, {.5f, .5f}, {0, 1}, {10, 20}, {100, 40}, {970, 520, 100, 40}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Box("Box", root(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt->ScreenBounds(), c.screen);
    }
}

TEST_F(UiLayout, ChildRectIsInsideItsParentAndScaledToTheScreen) {
    Canvas::SetScreenSize({1280, 720});
    RectTransform* parent = Box("Parent", root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200});
    RectTransform* child = Box("Child", &parent->gameObject(), {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50});
    const float s = 2.0f / 3;
    // In reference units the parent covers 760 to 1160 by 440 to 640. The child hangs from its
    // bottom right corner, so it starts at 1160 - 100 = 1060, and the canvas scale is applied to
    // position and size alike.
    ExpectRect(child->ScreenBounds(), {1060 * s, 440 * s, 100 * s, 50 * s});
    // World positions of interface objects are screen pixels.
    const Vec3 pivot = child->transform().position();
    EXPECT_NEAR(pivot.x, 1160 * s, 0.01f);
    EXPECT_NEAR(pivot.y, 440 * s, 0.01f);
}

TEST_F(UiLayout, ParentScaleAndRotationCarryToChildren) {
    RectTransform* parent = Box("Parent", root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
    RectTransform* child =
        Box("Child", &parent->gameObject(), {1, .5f}, {1, .5f}, {0, .5f}, {0, 0}, {100, 20});
    // The parent covers 860 to 1060 across, and the child's left middle is pinned to its right
    // edge at (1060, 540).
    ExpectRect(child->ScreenBounds(), {1060, 530, 100, 20});

    parent->transform().localScale = {2, 2, 1};
    // The child's pivot lies 100 from the parent's pivot at (960, 540). Doubling the parent's
    // scale doubles that distance as well as the child's size, so the pivot lands at (1160, 540).
    ExpectRect(child->ScreenBounds(), {1160, 520, 200, 40});

    parent->transform().localScale = {1, 1, 1};
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    // A positive z angle turns counter-clockwise: the offset (100, 0) becomes (0, 100), the pivot
    // moves to (960, 640) and the child's long side points up. ScreenBounds() is the upright box
    // around the turned rect, hence 20 wide and 100 tall.
    ExpectRect(child->ScreenBounds(), {950, 640, 20, 100});
    // The child has no rotation of its own; the 90 degrees come from its parent.
    EXPECT_NEAR(UiSystem::FrameOf(child->gameObject()).rotation, 90, 0.01f);
}

TEST_F(UiLayout, ObjectWithoutRectTransformTakesItsParentsRect) {
    RectTransform* parent = Box("Parent", root(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 40});
    GameObject* plain = GameObject::Create("Plain", &parent->gameObject());
    ExpectRect(UiSystem::FrameOf(*plain).ScreenBounds(), {100, 200, 300, 40});
}

TEST_F(UiLayout, AnchoringHoldsWhenTheScreenChangesShape) {
    RectTransform* corner = Box("Corner", root(), {1, 1}, {1, 1}, {1, 1}, {-48, -48}, {100, 100});
    ExpectRect(corner->ScreenBounds(), {1772, 932, 100, 100});
    Canvas::SetScreenSize({2340, 1080});
    // Matching the height keeps the scale at 1 while the canvas grows to 2340 wide. The corner is
    // not touched, yet its left edge must move to 2340 - 48 - 100 = 2192.
    canvas->matchWidthOrHeight = 1;
    ExpectRect(corner->ScreenBounds(), {2192, 932, 100, 100});
}

TEST_F(UiLayout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Box("Box", root(), {1, 0}, {1, 0}, {.5f, .5f}, {-100, 50}, {40, 40});
    // Writes the transform directly, past SetAnchoredPosition(), so the anchored position has to
    // pick up the change: -100 - 30 = -130. The pivot is then at 1920 - 130 = 1790 and the left
    // edge 20 further left, at 1770.
    rt->transform().localPosition.x -= 30;  // what a tween on posX does
    EXPECT_NEAR(rt->anchoredPosition().x, -130, 0.01f);
    ExpectRect(rt->ScreenBounds(), {1920 - 150, 30, 40, 40});
    // The move is kept when the parent's box changes later.
    Canvas::SetScreenSize({2340, 1080});
    canvas->matchWidthOrHeight = 1;
    ExpectRect(rt->ScreenBounds(), {2340 - 150, 30, 40, 40});
}

TEST_F(UiLayout, SizesAccountForStretchedAnchors) {
    RectTransform* bar = Box("Bar", root(), {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 10});
    bar->SetSize({1000, 60});
    EXPECT_NEAR(bar->size().x, 1000, 0.01f);
    // The x anchors already span 1920 units, so a width of 1000 is stored as 1000 - 1920 = -920.
    // The y anchors meet, so the height is stored as it is.
    EXPECT_NEAR(bar->sizeDelta.x, -920, 0.01f);
    EXPECT_NEAR(bar->size().y, 60, 0.01f);

    auto* image = bar->gameObject().AddComponent<Image>();
    image->sprite = std::make_shared<Sprite>(Sprite{"icon", "", {64, 32}});
    image->SetNativeSize();
    // The bar is still stretched across x, so size() is what must equal the sprite's 64 x 32, not
    // sizeDelta.
    EXPECT_NEAR(bar->size().x, 64, 0.01f);
    EXPECT_NEAR(bar->size().y, 32, 0.01f);
}

struct GridCase {
    const char* label;
    GridLayout::Constraint constraint;
    GridLayout::Axis axis;
    // Columns count from the left and rows from the top. Five entries are needed, one for each
    // child left active.
    std::vector<std::pair<int, int>> cells;  // column, row of each active child
};

TEST_F(UiLayout, GridPlacesActiveChildrenInSiblingOrder) {
    using C = GridLayout::Constraint;
    using A = GridLayout::Axis;
    // A fixed count of two fixes one side and the five children decide the other, rounded up to
    // three. The flexible cases ignore the count and use the padded box: three columns take 320 of
    // 395 units and a fourth would need 430, while five rows take 270 of 293.
    const GridCase cases[] = {
        {"two columns, rows first",
         C::FIXED_COLUMN_COUNT,
         A::HORIZONTAL,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two columns, columns first",
         C::FIXED_COLUMN_COUNT,
         A::VERTICAL,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
        {"two rows, rows first", C::FIXED_ROW_COUNT, A::HORIZONTAL, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"as many columns as fit", C::FLEXIBLE, A::HORIZONTAL, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"as many rows as fit", C::FLEXIBLE, A::VERTICAL, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.label);
        RectTransform* box = Box("Grid", root(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
        auto* grid = box->gameObject().AddComponent<GridLayout>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->padding.left = 5;
        grid->padding.top = 7;
        grid->constraint = c.constraint;
        grid->startAxis = c.axis;
        grid->constraintCount = 2;
        std::vector<GameObject*> children;
        // The cells start as 1 x 1 boxes anchored to the centre, so the 100 x 50 rects expected
        // below can only come from the grid.
        for (int i = 0; i < 6; ++i)
            children.push_back(
                &Box("Cell", &box->gameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {1, 1})
                     ->gameObject());
        // An inactive child takes no cell: the ones after it move up and leave no gap.
        children[1]->SetActive(false);
        children.erase(children.begin() + 1);
        for (size_t i = 0; i < children.size(); ++i) {
            const auto [column, row] = c.cells[i];
            const Vec2 centre = UiSystem::ScreenCenterOf(*children[i]);
            EXPECT_NEAR(centre.x, 5 + column * 110 + 50, 0.01f) << "child " << i;
            // Rows run down from the top of the box while screen y runs up, hence the subtraction
            // from 300. Cell (1, 1) has its centre at 5 + 110 + 50 = 165 and 300 - (7 + 55 + 25) =
            // 213.
            EXPECT_NEAR(centre.y, 300 - (7 + row * 55 + 25), 0.01f) << "child " << i;
            ExpectRect(children[i]->GetComponent<RectTransform>()->ScreenBounds(),
                       {centre.x - 50, centre.y - 25, 100, 50});
        }
        // The grid is destroyed and a frame run before the next case builds its own on the same
        // canvas.
        Destroy(&box->gameObject());
        RunFrames(1);
    }
}

TEST_F(UiLayout, GridAlignsTheBlockOfCellsInItsBox) {
    RectTransform* box = Box("Grid", root(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
    auto* grid = box->gameObject().AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding.left = 5;
    grid->padding.top = 7;
    grid->constraint = GridLayout::Constraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 3;
    // Centring uses the columns filled, not the three allowed: (395 - 210) / 2 + 5 = 97.5 from the
    // left and (293 - 50) / 2 + 7 = 128.5 from the top. Counting the empty column would start the
    // block at 42.5.
    grid->childAlignment = Alignment::MIDDLE_CENTER;
    GameObject* a = &Box("A", &box->gameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1})->gameObject();
    GameObject* b = &Box("B", &box->gameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1})->gameObject();
    // Two cells in use: a block 210 wide and 50 tall in the 395 x 293 padded box.
    ExpectRect(a->GetComponent<RectTransform>()->ScreenBounds(), {97.5f, 300 - 128.5f - 50, 100, 50});
    ExpectRect(b->GetComponent<RectTransform>()->ScreenBounds(), {207.5f, 300 - 128.5f - 50, 100, 50});
}

}  // namespace
