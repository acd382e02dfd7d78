// Scrolling a virtualised list of 10,000 entries: the live cells stay bounded by what the viewport
// shows, and once the cell pool has grown a frame of scrolling allocates nothing. Allocations are
// counted by replacing the global operator new for this executable.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui_lists/ListCell.h"
#include "engine/ui_lists/ListView.h"

namespace {

// Atomic because any thread may allocate. Relaxed order is enough, as the count guards no other
// data. It is constant-initialised, so allocations made during static start-up can already be
// counted.
std::atomic<std::size_t> s_allocations{0};

void* CountedAllocate(std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, while operator new must return a
    // usable pointer; a zero size therefore asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

// Memory from these replacements comes from malloc, so the matching deletes have to use free.
// Over-aligned types go through other overloads, which are not replaced here, and stay out of the
// count.
void* operator new(std::size_t size) {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The compiler may call the sized forms instead, so they are replaced as well; the size is not
// needed by free.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

struct BenchContext {};

using BenchCellBase = Engine::ListCell<int, BenchContext>;

class BenchCell : public BenchCellBase {
    ENGINE_OBJECT_TYPE(BenchCell, "Bench.ListCell", BenchCellBase)
public:
    int Shown = 0;
    void UpdateContent(const int& item) override { Shown = item; }
};

using BenchListBase = Engine::ListView<int, BenchContext>;

class BenchList : public BenchListBase {
    ENGINE_OBJECT_TYPE(BenchList, "Bench.List", BenchListBase)
public:
    // Points to an object the world owns; the list only hands it out as the pattern for its cells.
    Engine::SceneObject* Template = nullptr;
    Engine::SceneObject* CellTemplate() const override { return Template; }
    // Matches the height given to the template. With the spacing of 4 set below, entries start 52
    // units apart.
    float CellSize() const override { return 48.0f; }
};

// Builds the scene and a full list, scrolls through it once unmeasured to grow the pool, then
// measures scrolling and the frame step separately.
void ListScroll(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::World world;
    Engine::RegisterUiTypes();
    Engine::Screen::SetResolution(800, 600);

    Engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& viewport = world.CreateObject("Viewport", &canvas.GetTransform());
    Engine::RectTransform::Require(viewport).SetSizeDelta({400, 600});
    Engine::ScrollRect& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    Engine::SceneObject& content = world.CreateObject("Content", &viewport.GetTransform());
    scroll.SetContent(&Engine::RectTransform::Require(content));

    Engine::SceneObject& cellTemplate = world.CreateObject("Cell");
    Engine::RectTransform::Require(cellTemplate).SetSizeDelta({400, 48});
    cellTemplate.AddComponent<BenchCell>();
    // The template serves only for copying, so it is switched off to keep it from appearing as a
    // cell itself.
    cellTemplate.SetActive(false);

    BenchList& list = world.CreateObject("List").AddComponent<BenchList>();
    list.Template = &cellTemplate;
    list.SetSpacing(4);
    list.SetScrollRect(&scroll);
    std::vector<int> items(10000);
    for (int i = 0; i < 10000; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    list.UpdateContents(std::move(items));

    // One pass over the whole list grows the pool to what the viewport can show.
    const float step = 37.0f;
    const float end = list.GetMaxScrollPosition();
    // A step of 37 is shorter than the 52 between entries, so no entry is jumped over, and the
    // viewport's edges cut the cells at varying offsets.
    for (float position = 0.0f; position <= end; position += step) {
        list.SetScrollPosition(position);
    }
    // Lets frame work left by the warm-up finish before counting starts.
    world.StepFrames(3, 1.0f / 60.0f);

    // Live and pooled cells together are what the warm-up created. This is read before the
    // measured loop, so cells made later would not show in it.
    const int cellsMade = list.LiveEntryCount() + list.PooledEntryCount();
    int maxLive = 0;
    float position = 0.0f;
    std::size_t scrollAllocations = 0;
    std::size_t stepAllocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        position += step;
        // Past the end the position returns to the top. That jump changes all the visible entries
        // at once, and its allocations are counted like those of any other frame.
        if (position > end) {
            position = 0.0f;
        }
        // Three readings split one frame's allocations. Readings of 100, 100 and 103 would add 0
        // to the list's scrolling and 3 to the world's step.
        const std::size_t before = s_allocations.load(std::memory_order_relaxed);
        list.SetScrollPosition(position);
        const std::size_t scrolled = s_allocations.load(std::memory_order_relaxed);
        world.StepFrames(1, 1.0f / 60.0f);
        scrollAllocations += scrolled - before;
        stepAllocations += s_allocations.load(std::memory_order_relaxed) - scrolled;
        ++frames;
        maxLive = std::max(maxLive, list.LiveEntryCount());
    }
    // Avoids a division by zero if the loop ran no frame.
    const double frameCount = static_cast<double>(frames > 0 ? frames : 1);
    // The list's own work: recycling cells as the content moves.
    state.counters["scroll_allocations_per_frame"] = static_cast<double>(scrollAllocations) / frameCount;
    // The rest of the frame (the world's schedule, the scroller, the list's late-frame check).
    state.counters["step_allocations_per_frame"] = static_cast<double>(stepAllocations) / frameCount;
    state.counters["max_live_cells"] = maxLive;
    state.counters["cells_made"] = cellsMade;
    // 600 / 52 is about 11.5, cut to 11; two more allow for cells partly visible at the top and
    // bottom, which makes 13. It is reported next to max_live_cells for comparison and is not
    // enforced.
    state.counters["visible_bound"] = static_cast<double>(static_cast<int>(600.0f / 52.0f) + 2);
}

} // namespace

BENCHMARK(ListScroll);
