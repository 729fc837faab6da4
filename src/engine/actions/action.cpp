// How actions are performed and composed. The actions themselves are in changes.cpp.
#include "engine/actions/action.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;

// The lambda keeps copies of the arguments and copies them again for each performance. One Action
// can therefore be run many times, or inside a repeat, and no run sees the progress of another.
template <class Kind, class... Arguments>
Action performedBy(Arguments... arguments) {
  return Action(Action::Script([=] { return std::make_unique<Kind>(arguments...); }));
}

class Instant : public Performance {
 public:
  explicit Instant(std::function<void(Node&)> change) : change_(std::move(change)) {}

  // Hands back all the time it was given, so in a sequence the next step starts within the same
  // call.
  Leftover advance(const Stage& stage, double seconds) override {
    change_(stage.node);
    return seconds;
  }

 private:
  std::function<void(Node&)> change_;
};

class Timed : public Performance {
 public:
  // A negative length becomes 0. Such an action skips the division in advance and goes straight to
  // its end on the first call.
  Timed(float seconds, std::function<Tween(Node&)> begin, Easing easing)
      : seconds_(std::max(seconds, 0.f)), begin_(std::move(begin)), easing_(easing) {}

  Leftover advance(const Stage& stage, double seconds) override {
    if (!tween_) tween_ = begin_(stage.node);
    elapsed_ += seconds;
    if (elapsed_ < seconds_ - kTimeSlack) {
      tween_(easing_(elapsed_ / seconds_));
      return std::nullopt;
    }
    // The end is given as a plain 1 and not through the easing, whose rounding could miss the
    // target. With 0.5 seconds to run, 0.49 gone and 0.03 more given, this call ends the tween and
    // returns 0.02.
    tween_(1);
    // The slack may end the tween slightly early, which would make the difference negative without
    // the max.
    return std::max(elapsed_ - seconds_, 0.0);
  }

 private:
  double seconds_, elapsed_ = 0;
  std::function<Tween(Node&)> begin_;
  Easing easing_;
  Tween tween_;
};

class InTurn : public Performance {
 public:
  explicit InTurn(std::vector<Action> steps) : steps_(std::move(steps)) {}

  // Runs as many steps as the time allows, each on what the one before left over. An empty list
  // returns everything at once. The stop flag is read again before each step, because the last one
  // may have set it.
  Leftover advance(const Stage& stage, double seconds) override {
    for (; next_ < steps_.size() && !stage.stopped; ++next_) {
      if (!current_) current_ = steps_[next_].perform();
      const Leftover left = current_->advance(stage, seconds);
      if (!left) return std::nullopt;
      seconds = *left;
      current_.reset();
    }
    return seconds;
  }

 private:
  std::vector<Action> steps_;
  std::size_t next_ = 0;
  std::unique_ptr<Performance> current_;
};

class Together : public Performance {
 public:
  Together(const Action& first, const Action& second) : parts_{first.perform(), second.perform()} {}

  // A part that has ended is null and is skipped from then on. The part that ends last has the
  // least time left: lengths of 0.3 and 0.5 given 0.6 at once leave 0.3 and 0.1, and 0.1 is
  // returned.
  Leftover advance(const Stage& stage, double seconds) override {
    double least = seconds;
    for (auto& part : parts_) {
      if (const Leftover left = part && !stage.stopped ? part->advance(stage, seconds) : std::nullopt) {
        least = std::min(least, *left);
        part.reset();
      }
    }
    return parts_[0] || parts_[1] ? Leftover() : least;
  }

 private:
  std::unique_ptr<Performance> parts_[2];
};

class Repeated : public Performance {
 public:
  Repeated(unsigned times, Action action) : times_(times), action_(std::move(action)) {}

  // Zero times returns all the time untouched. A count is lowered only after a full performance,
  // and kEndless is never lowered.
  Leftover advance(const Stage& stage, double seconds) override {
    while (times_ > 0 && !stage.stopped) {
      const bool fresh = !current_;
      if (fresh) current_ = action_.perform();
      const Leftover left = current_->advance(stage, seconds);
      if (!left) return std::nullopt;
      current_.reset();
      if (times_ != kEndless) {
        --times_;
      } else if (fresh && *left == seconds) {
        return std::nullopt;  // endless, and it takes no time: once a step will do
      }
      seconds = *left;
    }
    return seconds;
  }

 private:
  unsigned times_;
  Action action_;
  std::unique_ptr<Performance> current_;
};

}  // namespace

Action Action::call(std::function<void()> callback) {
  return instantly([callback = std::move(callback)](Node& node) {
    if (node.isLive()) callback();
  });
}

Action sequence(std::vector<Action> steps) {
  return steps.size() == 1 ? steps.front() : performedBy<InTurn>(std::move(steps));
}

Action operator&(Action first, Action second) { return performedBy<Together>(std::move(first), std::move(second)); }

Action repeated(unsigned times, Action action) { return performedBy<Repeated>(times, std::move(action)); }

Action tween(float seconds, std::function<Tween(Node&)> begin, Easing easing) {
  return performedBy<Timed>(seconds, std::move(begin), easing);
}

Action instantly(std::function<void(Node&)> change) { return performedBy<Instant>(std::move(change)); }

}  // namespace engine
