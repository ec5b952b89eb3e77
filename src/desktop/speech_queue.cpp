/*
 * Passes texts from the game to a worker thread through a State that both own, with its mutex
 * guarding every field. The worker opens the service, speaks the texts in order and closes it, and
 * sets finished as its last step. After a failure, silent makes say() drop new texts, so the queue
 * cannot grow with nobody reading it.
 */
#include "desktop/speech_queue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace vizer {

struct SpeechQueue::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::pair<std::string, bool>> texts;  // each with whether it interrupts
  bool stopping = false;
  bool silent = false;  // no speech for the rest of the run
  bool finished = false;
};

namespace {

constexpr std::chrono::seconds closing_time{1};

}  // namespace

SpeechQueue::SpeechQueue(std::unique_ptr<SpeechService> service, std::function<bool()> wanted,
                         std::function<void(std::string_view)> told)
    : state_(std::make_shared<State>()) {
  // The thread holds its own share of the state and never touches the queue object, since it may
  // outlive it. What `told` refers to must last as long, because a late failure still calls it.
  thread_ = std::thread([state = state_, service = std::move(service), wanted = std::move(wanted),
                         told = std::move(told)]() mutable {
    auto fall_silent = [&state] {
      const std::lock_guard lock(state->mutex);
      state->silent = true;
      state->texts.clear();
    };
    if (!wanted()) {
      fall_silent();
    } else if (auto why = service->open()) {
      fall_silent();
      told("no speech: " + *why);
    } else {
      for (;;) {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [&state] { return state->stopping || !state->texts.empty(); });
        // Stopping is checked first, so texts still queued at the end are dropped unsaid.
        if (state->stopping) break;
        auto [text, interrupt] = std::move(state->texts.front());
        state->texts.pop_front();
        // Speaking happens outside the lock; otherwise a slow service would block say() and the
        // destructor.
        lock.unlock();
        if (auto failure = service->say(text, interrupt)) {
          fall_silent();
          told("speech stopped: " + *failure);
          break;
        }
      }
    }
    // The service is closed before finished is set, so the destructor's wait covers the closing
    // too.
    service.reset();
    const std::lock_guard lock(state->mutex);
    state->finished = true;
    state->changed.notify_all();
  });
}

SpeechQueue::~SpeechQueue() {
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  state_->changed.notify_all();
  const bool finished =
      state_->changed.wait_for(lock, closing_time, [this] { return state_->finished; });
  lock.unlock();
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void SpeechQueue::say(std::string_view text, bool interrupt) {
  const std::lock_guard lock(state_->mutex);
  if (state_->silent) return;
  if (interrupt) state_->texts.clear();
  state_->texts.emplace_back(std::string(text), interrupt);
  state_->changed.notify_all();
}

}  // namespace vizer
