#pragma once

#include <algorithm>
#include <deque>
#include <future>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace host {

/// Applies a pure function to inputs that arrive one by one, on the other cores, while the caller goes on. Less than a
/// batch starts no thread, and a caller that outruns the cores waits, so inputs never pile up.
template <class Input, class Output>
class ParallelMap {
public:
    explicit ParallelMap(Output (*function)(const Input&)) : function_(function) {}

    void Add(Input input) {
        batch_.push_back(std::move(input));
        if (batch_.size() < kBatchSize) return;
        if (running_.size() >= std::max(std::thread::hardware_concurrency(), 1U)) CollectOldest();
        running_.push_back(std::async(std::launch::async, Map, function_, std::exchange(batch_, {})));
    }

    /// The outputs, in the order of their inputs. What the function threw comes out here or in Add.
    std::vector<Output> Finish() {
        std::vector<Output> last = Map(function_, std::exchange(batch_, {}));
        while (!running_.empty()) CollectOldest();
        Collect(std::move(last));
        return std::exchange(outputs_, {});
    }

private:
    /// Enough work to be worth a thread.
    static constexpr size_t kBatchSize = 32;

    static std::vector<Output> Map(Output (*function)(const Input&), const std::vector<Input>& inputs) {
        std::vector<Output> outputs(inputs.size());
        std::ranges::transform(inputs, outputs.begin(), function);
        return outputs;
    }

    void CollectOldest() {
        Collect(running_.front().get());
        running_.pop_front();
    }

    void Collect(std::vector<Output> outputs) { std::ranges::move(outputs, std::back_inserter(outputs_)); }

    Output (*function_)(const Input&);
    std::vector<Input> batch_;
    std::deque<std::future<std::vector<Output>>> running_;
    std::vector<Output> outputs_;
};

}  // namespace host
