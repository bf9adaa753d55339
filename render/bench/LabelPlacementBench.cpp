// Label placement of a crowded map picture: 5,000 labels at scattered
// anchors around 500 reserved symbols.

#include "DrawTextList.h"
#include "GDImage.h"
#include "GDTextItemList.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kLabelPlacementWidth = 1024;
constexpr int kLabelPlacementHeight = 768;
constexpr int kLabels = 5000;
constexpr int kSymbols = 500;

// A fixed pseudo-random sequence, the same on every run.
struct SSequence {
    // The fixed start makes each new sequence repeat the same numbers.
    std::uint32_t state = 12345;
    int Next(int limit)
    {
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which repeat soonest in such a generator. The limit must be
        // above zero; the result runs from 0 to limit - 1. The first Next(1024) turns the state
        // into 87628868, shifted to 342300, and returns 284.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(limit));
    }
};

// Starts its own sequence, so equal arguments give the same map on every call.
std::unique_ptr<CDrawTextList> CrowdedMap(bool text, int maximumRadius)
{
    auto list = std::make_unique<CDrawTextList>(kLabelPlacementWidth, kLabelPlacementHeight);
    SSequence random;
    for (int i = 0; i < kSymbols; ++i)
        list->ReserveRect(random.Next(kLabelPlacementWidth), random.Next(kLabelPlacementHeight), 12, 12);
    for (int i = 0; i < kLabels; ++i) {
        const POINT anchor{random.Next(kLabelPlacementWidth), random.Next(kLabelPlacementHeight)};
        const int priority = random.Next(5);
        CDrawTextItem* item;
        if (text) {
            // Braces evaluate left to right, so the four draws have a fixed order. Picture labels
            // skip them, so from the second label on the two kinds have different anchors and
            // priorities.
            const std::string ident{char('A' + random.Next(26)), char('A' + random.Next(26)),
                                    char('A' + random.Next(26)), char('A' + random.Next(26))};
            item = list->AddText(false, ident, anchor, priority, i, 8, 0x000080);
        } else {
            auto* picture = new CGDImage(24, 10);
            item = list->AddImage(false, picture, anchor, priority, i, 8);
        }
        item->SetSearch(maximumRadius, 5);
    }
    return list;
}

// Times placement alone: each iteration builds a fresh, unplaced list and destroys it with the
// clock stopped.
void PlaceLabels(benchmark::State& state, bool text)
{
    CGDTextItemList texts;
    // Set before any list is made and cleared after the last is gone, since the cache is a local
    // that ends with this function.
    g_pTextItems = &texts;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = CrowdedMap(text, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Overwritten each time; as every iteration places the same map, the last count stands for
        // all.
        placed = list->PlaceLabels();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["placed"] = placed;
    state.counters["candidates"] = kLabels;
    g_pTextItems = nullptr;
    texts.DeleteAll();
}

void BM_PlacePictureLabels(benchmark::State& state)
{
    PlaceLabels(state, false);
}

void BM_PlaceTextLabels(benchmark::State& state)
{
    PlaceLabels(state, true);
}

// The default search (100 px) and the airport labels' (12 px).
BENCHMARK(BM_PlacePictureLabels)->Arg(100)->Arg(12)->Unit(benchmark::kMillisecond);
// The argument becomes each label's maximum search radius.
BENCHMARK(BM_PlaceTextLabels)->Arg(100)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
