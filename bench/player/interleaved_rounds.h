#pragma once
// Timing in interleaved rounds: every round times each piece of work once,
// in turn (A B C A B C ...), so that a change of load on the machine falls
// on all of them alike. Two pieces are compared by the median over the
// rounds of the ratio of their times in the same round.
#include <functional>
#include <vector>

// Seconds each piece of work took in each round: seconds[work][round].
struct RoundTimes {
    std::vector<std::vector<double>> seconds;
};

// Runs warm_up untimed rounds, then rounds timed ones.
RoundTimes time_in_rounds(const std::vector<std::function<void()>>& work, int rounds, int warm_up);

double median(std::vector<double> values);
// The median over rounds of a[r] / b[r].
double median_ratio(const std::vector<double>& a, const std::vector<double>& b);
