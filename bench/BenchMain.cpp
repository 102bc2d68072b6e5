// Runs the benchmarks as Google Benchmark does, then prints one table: per benchmark and size
// its time, the time of its floor (the benchmark named NAME_Floor, measured in the same run),
// the ratio of the two, and the growth each fits (O(N), O(N^2), ...) over the sizes it ran at,
// with the exponent k of N^k between the two largest sizes, which a noisy fit cannot hide.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Its length, 6, is written out in ReportRuns, so changing the suffix means changing that number
// too.
constexpr const char* kFloorSuffix = "_Floor";

struct Row {
    // Negative values print as "-" in the table.
    double seconds = -1.0;       // per iteration; negative: not measured
    double floorSeconds = -1.0;  // of the floor at the same size
};

struct Family {
    // The map keeps sizes in ascending order, which Exponent relies on to find the two largest.
    std::map<int64_t, Row> sizes;  // by N; 0 for a benchmark without sizes
    std::string growth;
    std::string floorGrowth;
};

// Converts a reported time in `unit` to seconds, so benchmarks with different units share one
// scale.
double Seconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value * 1e-9;
        case benchmark::kMicrosecond:
            return value * 1e-6;
        case benchmark::kMillisecond:
            return value * 1e-3;
        case benchmark::kSecond:
            return value;
    }
    return value;
}

// Fits without a fixed name, such as automatic or lambda fits not set to one of these, print "-".
std::string Growth(benchmark::BigO o) {
    switch (o) {
        case benchmark::o1:
            return "O(1)";
        case benchmark::oN:
            return "O(N)";
        case benchmark::oNSquared:
            return "O(N^2)";
        case benchmark::oNCubed:
            return "O(N^3)";
        case benchmark::oLogN:
            return "O(lgN)";
        case benchmark::oNLogN:
            return "O(NlgN)";
        default:
            return "-";
    }
}

// Picks the largest unit that keeps the value at 1 or more: 0.0042 prints "4.20 ms".
std::string Time(double seconds) {
    if (seconds < 0) return "-";
    char text[32];
    if (seconds >= 1.0)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The console output is kept and the table is collected alongside it.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.run_name.function_name;
            // Stripping "BM_" and then "_Floor" makes BM_IdlePump_Floor land in the same family as
            // BM_IdlePump.
            if (name.rfind("BM_", 0) == 0) name.erase(0, 3);
            const bool floor =
                name.size() > 6 && name.compare(name.size() - 6, std::string::npos, kFloorSuffix) == 0;
            if (floor) name.erase(name.size() - 6);
            // The map sorts by name, so order_ keeps families in the order they first ran.
            if (!families_.count(name)) order_.push_back(name);
            Family& family = families_[name];
            // Aggregate runs carry no time per size; only the big-O aggregate is used, for the
            // growth column.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.report_big_o) (floor ? family.floorGrowth : family.growth) = Growth(run.complexity);
                continue;
            }
            // complexity_n is 0 for a benchmark that never sets it, which prints N as "-".
            Row& row = family.sizes[run.complexity_n];
            (floor ? row.floorSeconds : row.seconds) = Seconds(run.GetAdjustedRealTime(), run.time_unit);
        }
    }

    void PrintTable() const {
        std::printf("\n%-20s %7s %10s %10s %8s  %-16s %-16s\n", "benchmark", "N", "time", "floor", "ratio",
                    "growth", "floor's growth");
        for (const std::string& name : order_) {
            const Family& family = families_.at(name);
            const std::string growth = WithExponent(family.growth, Exponent(family, false));
            const std::string floorGrowth = WithExponent(family.floorGrowth, Exponent(family, true));
            for (const auto& [n, row] : family.sizes) {
                char ratio[16] = "-";
                // A ratio needs both times measured; otherwise it stays "-".
                if (row.seconds > 0 && row.floorSeconds > 0)
                    std::snprintf(ratio, sizeof ratio, "%.2fx", row.seconds / row.floorSeconds);
                std::printf("%-20s %7s %10s %10s %8s  %-16s %-16s\n", name.c_str(),
                            n > 0 ? std::to_string(n).c_str() : "-", Time(row.seconds).c_str(),
                            Time(row.floorSeconds).c_str(), ratio, growth.c_str(), floorGrowth.c_str());
            }
        }
    }

private:
    // k of N^k between the two largest sizes; NaN when there are not two.
    static double Exponent(const Family& family, bool floor) {
        if (family.sizes.size() < 2) return std::nan("");
        auto last = std::prev(family.sizes.end());
        auto before = std::prev(last);
        const double t1 = floor ? before->second.floorSeconds : before->second.seconds;
        const double t2 = floor ? last->second.floorSeconds : last->second.seconds;
        // A family keyed only by 0, with no sizes, has no exponent.
        if (t1 <= 0 || t2 <= 0 || before->first <= 0) return std::nan("");
        // With times of 1 ms at N = 1000 and 4 ms at N = 2000, this is log 4 / log 2 = 2.0.
        return std::log(t2 / t1) /
               std::log(static_cast<double>(last->first) / static_cast<double>(before->first));
    }
    static std::string WithExponent(const std::string& fit, double exponent) {
        // The exponent is appended even when no fit was reported.
        std::string text = fit.empty() ? "-" : fit;
        if (!std::isnan(exponent)) {
            char k[24];
            std::snprintf(k, sizeof k, " N^%.1f", exponent);
            text += k;
        }
        return text;
    }

    std::vector<std::string> order_;
    std::map<std::string, Family> families_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the run before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The table is printed after all benchmarks have run, below the console output.
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
