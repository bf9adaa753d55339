#pragma once
// A series of steps run one after the other until the last is done, a step
// finds no use in going on, or the owner stops the series. The series of
// every owner run in turn, in the order started, on one thread, which ends
// once none is left (the next starts another): windows made together, as
// the in-flight pages make theirs, would otherwise have the driver compile
// for each on a thread of its own at once, each with its stack and its
// compiler's working memory. Start, Stop and Wait are called from one
// thread, the owner's.

#include <functional>
#include <memory>
#include <vector>

class CStepSeries {
public:
    // Returns false when the steps after it are of no use any more.
    using Step = std::function<bool()>;
    struct SRun;

    // Readies the record of the series' thread first, so that it outlives
    // every series, a static one too.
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
