// The game's texts go to the system's speech on a thread of their own: in
// order, an interrupt dropping what waits, without ever holding up the game,
// and a service that cannot open or fails is told once and then left alone.

#include "desktop/speech_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vizer {
namespace {

using namespace std::chrono_literals;

// What the service was asked, kept apart from it, since the queue's thread
// owns the service and may outlive the queue.
struct Heard {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> said;  // "text" or "!text" for one that interrupts
  std::vector<std::string> told;
  int opened = 0;
  bool held = false;  // say() waits while this is true
  std::optional<std::string> open_fails, say_fails;

  // Until `done` holds, two seconds at most.
  template <class Done>
  bool until(Done done) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 2s, done);
  }
};

class FakeService : public SpeechService {
 public:
  explicit FakeService(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
  std::optional<std::string> open() override {
    const std::lock_guard lock(heard_->mutex);
    ++heard_->opened;
    heard_->changed.notify_all();
    return heard_->open_fails;
  }
  std::optional<std::string> say(std::string_view text, bool interrupt) override {
    std::unique_lock lock(heard_->mutex);
    heard_->said.push_back((interrupt ? "!" : "") + std::string(text));
    heard_->changed.notify_all();
    heard_->changed.wait(lock, [this] { return !heard_->held; });
    return heard_->say_fails;
  }

 private:
  std::shared_ptr<Heard> heard_;
};

std::unique_ptr<SpeechQueue> queue_for(const std::shared_ptr<Heard>& heard, bool wanted = true) {
  return std::make_unique<SpeechQueue>(
      std::make_unique<FakeService>(heard), [wanted] { return wanted; },
      [heard](std::string_view why) {
        const std::lock_guard lock(heard->mutex);
        heard->told.emplace_back(why);
        heard->changed.notify_all();
      });
}

void hold(Heard& heard, bool held) {
  const std::lock_guard lock(heard.mutex);
  heard.held = held;
  heard.changed.notify_all();
}

using Texts = std::vector<std::string>;

TEST(SpeechQueue, SaysTheTextsInOrder) {
  auto heard = std::make_shared<Heard>();
  auto queue = queue_for(heard);
  queue->say("title", true);
  queue->say("board", false);
  ASSERT_TRUE(heard->until([&] { return heard->said.size() == 2; }));
  queue->say("B", true);
  queue->say("5 Across filled", false);
  EXPECT_TRUE(heard->until([&] { return heard->said.size() == 4; }));
  EXPECT_EQ(heard->said, (Texts{"!title", "board", "!B", "5 Across filled"}));
  queue.reset();
  EXPECT_TRUE(heard->told.empty());
}

TEST(SpeechQueue, AnInterruptDropsWhatWaitsNotYetSaid) {
  auto heard = std::make_shared<Heard>();
  hold(*heard, true);
  auto queue = queue_for(heard);
  queue->say("one", true);
  ASSERT_TRUE(heard->until([&] { return heard->said.size() == 1; }));
  // The service is busy with "one": these wait, and the interrupt drops them.
  queue->say("two", true);
  queue->say("three", false);
  queue->say("four", true);
  queue->say("five", false);
  hold(*heard, false);
  EXPECT_TRUE(heard->until([&] { return heard->said.size() == 3; }));
  EXPECT_EQ(heard->said, (Texts{"!one", "!four", "five"}));
}

TEST(SpeechQueue, AServiceThatHangsHoldsUpNeitherTheGameNorItsEnd) {
  auto heard = std::make_shared<Heard>();
  hold(*heard, true);
  auto queue = queue_for(heard);
  queue->say("one", true);
  ASSERT_TRUE(heard->until([&] { return heard->said.size() == 1; }));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) queue->say("more", false);
  queue.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  hold(*heard, false);  // the thread left behind ends in its own time
}

TEST(SpeechQueue, AServiceThatCannotOpenIsToldOnceAndSaysNothing) {
  auto heard = std::make_shared<Heard>();
  heard->open_fails = "cannot connect to speech-dispatcher";
  auto queue = queue_for(heard);
  ASSERT_TRUE(heard->until([&] { return heard->told.size() == 1; }));
  queue->say("title", true);
  queue.reset();
  EXPECT_EQ(heard->told, (Texts{"no speech: cannot connect to speech-dispatcher"}));
  EXPECT_TRUE(heard->said.empty());
}

TEST(SpeechQueue, AServiceThatFailsIsToldOnceAndAskedNoMore) {
  auto heard = std::make_shared<Heard>();
  heard->say_fails = "speech-dispatcher is gone";
  auto queue = queue_for(heard);
  queue->say("one", true);
  ASSERT_TRUE(heard->until([&] { return heard->told.size() == 1; }));
  queue->say("two", true);
  queue->say("three", false);
  queue.reset();
  EXPECT_EQ(heard->said, (Texts{"!one"}));
  EXPECT_EQ(heard->told, (Texts{"speech stopped: speech-dispatcher is gone"}));
}

TEST(SpeechQueue, NotWantedTheServiceIsNeverOpened) {
  auto heard = std::make_shared<Heard>();
  auto queue = queue_for(heard, false);
  queue->say("title", true);
  queue.reset();
  EXPECT_EQ(heard->opened, 0);
  EXPECT_TRUE(heard->said.empty());
  EXPECT_TRUE(heard->told.empty());
}

}  // namespace
}  // namespace vizer
