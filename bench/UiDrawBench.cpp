// The cost of drawing a full interface: panels and rich-text labels, measured with the headless
// renderer (layout and routing work, no pixels).
#include <benchmark/benchmark.h>

#include "engine/Backend.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {
// Calls the drawing directly on a headless backend and runs no frames, so no update work enters
// the timing.
void BM_DrawInterface(benchmark::State& state) {
    Runtime::Reset();
    SceneManager::ClearRegistry();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadBaseScene("Bench");
    auto backend = CreateHeadlessBackend();
    std::string error;
    backend->Open(BackendConfig{}, error);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const int panels = static_cast<int>(state.range(0));
    for (int i = 0; i < panels; ++i) {
        GameObject* panel = GameObject::Create("Panel", canvas);
        auto* rt = panel->AddComponent<RectTransform>();
        rt->sizeDelta = {300, 120};
        // Places the panels in 6 columns and 8 rows, with steps 10 units larger than a panel.
        // Panel 13 is in column 1 and row 2, at x = 310 - 800 = -490 and y = 260 - 450 = -190.
        // Panel 48 lands on panel 0 again, so 200 panels lie four or five deep.
        rt->SetAnchoredPosition(
            {static_cast<float>(i % 6 * 310 - 800), static_cast<float>(i / 6 % 8 * 130 - 450)});
        panel->AddComponent<Image>()->color = Color::Hex(0x2b2836);
        GameObject* label = GameObject::Create("Label", panel);
        label->AddComponent<RectTransform>()->sizeDelta = {280, 100};
        // The bold and colour tags make every label go through the rich-text path.
        label->AddComponent<Text>()->text =
            "Deal <b>12</b> damage. Apply <color=#E0524AFF>2 Feeble</color> to every enemy.";
    }
    for (auto _ : state)
        UiSystem::Draw(backend->renderer());
    // The rate is per panel, each with its label.
    state.SetItemsProcessed(state.iterations() * panels);
    Runtime::Reset();
    backend->Close();
}
BENCHMARK(BM_DrawInterface)->Arg(200);
}  // namespace
