// xm-oracle-fuzz: seeded random modules played by our player, libxmp
// (FastTracker 2 mode) and libopenmpt (with that tracker's emulation). A
// module counts where the two peers agree with each other; ours must then
// agree with them. Prints the counts and every seed where ours does not.
#include "tools/oracle/differential.h"
#include "tools/oracle/module_text.h"
#include "tools/oracle/random_module.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const usage =
    "usage: xm-oracle-fuzz [--first SEED] [--count N] [--threads T] [--seconds S]\n"
    "                      [--profile show|tracker] [--write DIR] [--all]\n"
    "\n"
    "Generates the modules of seeds SEED .. SEED + N - 1 (default 1, 1000), plays each\n"
    "for S seconds (default 4) with the three players on T threads (default 4) and\n"
    "prints how many load, on how many the peers agree (same row walk, correlation\n"
    "at least 0.99 over the whole and in every 0.25 s window) and on how many of\n"
    "those ours agrees with both, then every seed where it does not. The same\n"
    "arguments always give the same figures.\n"
    "\n"
    "  --write DIR  also write each module where ours disagrees as DIR/SEED.xm\n"
    "  --all        print a line for every module\n"
    "  --explain S  print module S and its correlations window by window\n";

struct Options {
    std::uint64_t first = 1;
    long count = 1000;
    unsigned threads = 4;
    bool all = false;
    bool explain = false;  // one seed's module and window table
    std::string write;
    oracle::DifferentialRequest request;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--first" && value) {
            o.first = std::strtoull(value, nullptr, 10);
        } else if (a == "--count" && value) {
            o.count = std::strtol(value, nullptr, 10);
        } else if (a == "--threads" && value) {
            o.threads = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (a == "--seconds" && value) {
            o.request.seconds = std::strtod(value, nullptr);
        } else if (a == "--profile" && value) {
            o.request.profile = value;
        } else if (a == "--write" && value) {
            o.write = value;
        } else if (a == "--explain" && value) {
            o.explain = true;
            o.first = std::strtoull(value, nullptr, 10);
        } else if (a == "--all") {
            o.all = true;
            continue;
        } else {
            return false;
        }
        ++i;
    }
    return o.count > 0 && o.threads > 0 && o.request.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (o.explain) {
        const xmwriter::Module m = oracle::random_module(o.first);
        std::fputs(oracle::module_text(m).c_str(), stdout);
        std::fputs(oracle::window_table(oracle::module_bytes_as_ft2(m), o.request).c_str(), stdout);
        return 0;
    }
    std::vector<oracle::Verdict> verdicts(static_cast<std::size_t>(o.count));
    std::atomic<long> next{0};
    auto work = [&] {
        for (long i = next++; i < o.count; i = next++) {
            const xmwriter::Module m = oracle::random_module(o.first + static_cast<std::uint64_t>(i));
            verdicts[static_cast<std::size_t>(i)] = oracle::judge(oracle::module_bytes_as_ft2(m), o.request);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < o.threads; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();

    long loaded = 0, peers = 0, ours = 0;
    for (long i = 0; i < o.count; ++i) {
        const oracle::Verdict& v = verdicts[static_cast<std::size_t>(i)];
        const std::uint64_t seed = o.first + static_cast<std::uint64_t>(i);
        loaded += v.loaded;
        peers += v.loaded && v.peers.same;
        ours += v.loaded && v.peers.same && v.ours.same;
        if (o.all)
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        !v.loaded         ? "does not load in all three"
                        : !v.peers.same   ? ("peers differ: " + v.peers.why).c_str()
                        : v.ours.same     ? "ok"
                                          : ("OURS: " + v.ours.why).c_str());
    }
    std::printf("seeds %llu..%llu: %ld modules, %ld load in all three, the peers agree on %ld, ours agrees with them "
                "on %ld (%.2f %%)\n",
                static_cast<unsigned long long>(o.first), static_cast<unsigned long long>(o.first + o.count - 1),
                o.count, loaded, peers, ours, peers ? 100.0 * ours / peers : 0.0);
    std::printf("ours differs on:");
    for (long i = 0; i < o.count; ++i) {
        const oracle::Verdict& v = verdicts[static_cast<std::size_t>(i)];
        if (!(v.loaded && v.peers.same && !v.ours.same)) continue;
        const std::uint64_t seed = o.first + static_cast<std::uint64_t>(i);
        std::printf(" %llu", static_cast<unsigned long long>(seed));
        if (!o.write.empty()) {
            const oracle::Bytes bytes = oracle::module_bytes_as_ft2(oracle::random_module(seed));
            std::ofstream(o.write + "/" + std::to_string(seed) + ".xm", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::printf("\n");
    return peers == ours ? 0 : 1;
}
