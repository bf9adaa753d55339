#pragma once
// How long a test waits for a map build to come in: a sanitized build
// beside a loaded machine's other work has taken over 10 s. A wait ends as
// soon as the build is in, so a long limit costs a passing test nothing.
constexpr int kMapBuildWaitMs = 60000;
