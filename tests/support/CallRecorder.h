#pragma once
// Collects named calls in order, so a test can assert on the sequence of callbacks.
#include <string>
#include <vector>

class CallRecorder {
public:
    void Add(std::string call) { _calls.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<std::string> _calls;
};
