#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

namespace host {

/// Applies a pure function to inputs that arrive one by one, on the other cores, while the caller goes on, and hands
/// the outputs in the order of their inputs to a consumer on the caller's thread. Less than a batch starts no thread;
/// another starts only when each has a batch waiting, and the threads then stay for the next batches. A process held to
/// one CPU maps each batch on the caller's thread. A caller that outruns the cores waits, so neither inputs nor outputs
/// pile up.
template <class Input, class Output>
class ParallelMap {
public:
    using Consumer = std::function<void(const Output&)>;

    ParallelMap(Output (*function)(const Input&), Consumer consume)
        : function_(function), consume_(std::move(consume)) {}
    ParallelMap(const ParallelMap&) = delete;
    ParallelMap& operator=(const ParallelMap&) = delete;
    ~ParallelMap() = default;

    /// What the function threw comes out here or in Finish.
    void Add(Input input) {
        batch_.push_back(std::move(input));
        if (batch_.size() < kBatchSize) return;
        if (running_.size() > kBatchesDue) ConsumeOldest();
        Start(std::exchange(batch_, {}));
    }

    /// Consumes every output that is still due.
    void Finish() {
        const std::vector<Output> last = Map(function_, std::exchange(batch_, {}));
        while (!running_.empty()) ConsumeOldest();
        Consume(last);
    }

private:
    using Task = std::packaged_task<std::vector<Output>()>;

    /// Enough work to be worth handing over.
    static constexpr size_t kBatchSize = 32;
    /// A batch's outputs are consumed once this many later batches are handed over, whatever the number of threads, so
    /// that what the consumer writes, and so the file, comes in the same order on every machine.
    static constexpr size_t kBatchesDue = 14;

    /// Beside the caller's, as many as the CPUs that this process may run on: held to fewer than the machine has, more
    /// threads would only take turns.
    static size_t WorkerCount() {
        static const size_t count = [] {
            cpu_set_t allowed;
            CPU_ZERO(&allowed);
            const int cpus = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                 ? CPU_COUNT(&allowed)
                                 : static_cast<int>(std::thread::hardware_concurrency());
            return static_cast<size_t>(std::max(cpus, 1) - 1);
        }();
        return count;
    }

    static std::vector<Output> Map(Output (*function)(const Input&), const std::vector<Input>& inputs) {
        std::vector<Output> outputs(inputs.size());
        std::ranges::transform(inputs, outputs.begin(), function);
        return outputs;
    }

    void Start(std::vector<Input> inputs) {
        Task task([function = function_, inputs = std::move(inputs)] { return Map(function, inputs); });
        running_.push_back(task.get_future());
        if (WorkerCount() == 0) return task();
        bool isBehind = false;
        {
            const std::scoped_lock lock(mutex_);
            tasks_.push_back(std::move(task));
            isBehind = tasks_.size() > workers_.size();
        }
        ready_.notify_one();
        // Only as many threads as keep up: each that runs beside the others costs every thread some speed.
        if (isBehind && workers_.size() < WorkerCount()) {
            workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
    }

    void Work(const std::stop_token& stop) {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                if (!ready_.wait(lock, stop, [&] { return !tasks_.empty(); })) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    void ConsumeOldest() {
        std::future<std::vector<Output>> oldest = std::move(running_.front());
        running_.pop_front();
        Consume(oldest.get());
    }

    void Consume(const std::vector<Output>& outputs) {
        for (const Output& output : outputs) consume_(output);
    }

    Output (*function_)(const Input&);
    Consumer consume_;
    std::vector<Input> batch_;
    std::deque<std::future<std::vector<Output>>> running_;

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<Task> tasks_;
    /// Last, so that they stop, each after its task, before what they use goes.
    std::vector<std::jthread> workers_;
};

}  // namespace host
