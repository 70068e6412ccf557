// What one scene pass costs, whole and step by step, on a real X display.
// Run through bench/run (it starts a private X server).
#include <cmath>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "app/MyApp.h"
#include "canvas/MyCanvas.h"
#include "canvas/Scene.h"
#include "frame/MyFrame.h"

namespace {

MyFrame* g_frame = nullptr;

// n letters spread over the field, falling slowly enough that none reaches
// the dead line while a benchmark runs: the field keeps its size.
WordList Field(int n) {
    std::srand(1);
    WordList words;
    for (int i = 0; i < n; ++i) {
        const wxString text(static_cast<wxUniChar>('A' + std::rand() % 26));
        words.emplace_back(text, 1e-9, std::rand() % 280, std::rand() % 200, 1.0 + (i % 10) * 0.1);
    }
    return words;
}

void ResetGame(int words) {
    MyApp& app = wxGetApp();
    app.m_status = Status(MyApp::kStartLevel);
    app.m_words = Field(words);
}

// A picture's bitmap and DC, as a pass has them when it starts drawing.
struct Picture {
    wxBitmap bitmap{scene::kSize, -1};
    wxMemoryDC dc;
    Picture() {
        dc.SelectObject(bitmap);
        dc.Clear();
    }
};

// The whole tick's drawing: a client DC on the frame, then the pass.
void BM_ScenePass(benchmark::State& state) {
    ResetGame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxClientDC dc(g_frame);
        g_frame->GetCanvas()->Draw(dc);
    }
    state.counters["words"] = static_cast<double>(wxGetApp().m_words.size());
}
BENCHMARK(BM_ScenePass)->Arg(0)->Arg(23)->Arg(35)->Arg(102)->Unit(benchmark::kMicrosecond);

// The same pass onto a bitmap: its cost without the screen's.
void BM_PassOffScreen(benchmark::State& state) {
    ResetGame(static_cast<int>(state.range(0)));
    wxBitmap target(scene::kSize, -1);
    for (auto _ : state) {
        wxMemoryDC dc(target);
        g_frame->GetCanvas()->Draw(dc);
    }
}
BENCHMARK(BM_PassOffScreen)->Arg(0)->Arg(23)->Arg(35)->Arg(102)->Unit(benchmark::kMicrosecond);

// Passes onto a bitmap and nothing else, as many as LETTERFALL_BENCH_PASSES
// says: for counting instructions where only a whole run's can be counted
// (under qemu), as the difference of two runs that differ in passes alone.
void BM_CountedPasses(benchmark::State& state) {
    ResetGame(static_cast<int>(state.range(0)));
    wxBitmap target(scene::kSize, -1);
    wxMemoryDC dc(target);
    for (auto _ : state) g_frame->GetCanvas()->Draw(dc);
}
void RegisterCountedPasses() {
    const char* passes = std::getenv("LETTERFALL_BENCH_PASSES");
    if (!passes) return;
    for (int words : {0, 23, 35, 102})
        benchmark::RegisterBenchmark("BM_CountedPasses", BM_CountedPasses)
            ->Arg(words)
            ->Iterations(std::atoi(passes));
}

void BM_BitmapAndContext(benchmark::State& state) {
    for (auto _ : state) {
        wxBitmap bitmap(scene::kSize, -1);
        wxMemoryDC dc;
        dc.SelectObject(bitmap);
        dc.Clear();
        dc.SelectObject(wxNullBitmap);
    }
}
BENCHMARK(BM_BitmapAndContext)->Unit(benchmark::kMicrosecond);

void BM_Band(benchmark::State& state) {
    Picture picture;
    for (auto _ : state) scene::DrawBand(picture.dc);
}
BENCHMARK(BM_Band)->Unit(benchmark::kMicrosecond);

void BM_WordsPass(benchmark::State& state) {
    ResetGame(static_cast<int>(state.range(0)));
    MyApp& app = wxGetApp();
    Picture picture;
    for (auto _ : state) scene::MoveAndDrawWords(picture.dc, app.m_words, app.m_status);
}
BENCHMARK(BM_WordsPass)->Arg(23)->Arg(35)->Arg(102)->Unit(benchmark::kMicrosecond);

void BM_Label(benchmark::State& state) {
    Picture picture;
    for (auto _ : state) scene::DrawLabel(picture.dc);
}
BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond);

void BM_Panel(benchmark::State& state) {
    ResetGame(0);
    Picture picture;
    for (auto _ : state) scene::DrawPanel(picture.dc, wxGetApp().m_status);
}
BENCHMARK(BM_Panel)->Unit(benchmark::kMicrosecond);

void BM_CopyToScreen(benchmark::State& state) {
    Picture picture;
    picture.dc.SelectObject(wxNullBitmap);
    for (auto _ : state) {
        wxClientDC dc(g_frame);
        dc.DrawBitmap(picture.bitmap, 0, 0, true);
    }
}
BENCHMARK(BM_CopyToScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterCountedPasses();
    // The library as the game starts it.
    DisableUnusedGl();
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) return 1;
    {
        // The real frame, shown. Events are handled only here, before the
        // benchmarks, so its timer never runs a tick in the middle of one.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        g_frame = new MyFrame;
        g_frame->Show();
        const wxLongLong until = wxGetLocalTimeMillis() + 500;
        while (wxGetLocalTimeMillis() < until) {
            if (loop.Pending())
                loop.Dispatch();
            else
                wxMilliSleep(5);
        }
        benchmark::RunSpecifiedBenchmarks();
        g_frame->Destroy();
    }
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
