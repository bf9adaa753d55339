#pragma once
// A series of steps run one after the other until the last is done, a step
// finds no use in going on, or the owner stops the series. Every series of
// the program runs on one thread, started with the first and kept: the
// driver's compiler allocates a lot on the thread that draws, and a thread
// of its own for each series would leave each its heap and its stack. Series
// started by different owners run in turn, in the order started. Start, Stop
// and Wait are called from one thread, the owner's.

#include <functional>
#include <memory>
#include <vector>

class CStepSeries {
public:
    // Returns false when the steps after it are of no use any more.
    using Step = std::function<bool()>;
    struct SRun;

    // Readies the shared thread's record first, so that it outlives every
    // series, a static one too.
    CStepSeries();
    // Stops the series.
    ~CStepSeries();
    CStepSeries(const CStepSeries&) = delete;
    CStepSeries& operator=(const CStepSeries&) = delete;

    // Stops the series under way, then queues these.
    void Start(std::vector<Step> steps);
    // The step under way is let finish and no other begins; returns once
    // none is under way.
    void Stop();
    // Returns once the series has ended.
    void Wait();

private:
    std::shared_ptr<SRun> m_run;
};
