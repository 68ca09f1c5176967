// xm-oracle-fuzz: seeded random modules played by our player, libxmp
// (FastTracker 2 mode) and libopenmpt (with that tracker's emulation). A
// module counts where the two peers agree with each other; ours must then
// agree with them. Prints the counts and every seed where ours does not.
#include "tools/oracle/differential.h"
#include "tools/oracle/focused_module.h"
#include "tools/oracle/module_text.h"
#include "tools/oracle/random_module.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const usage =
    "usage: xm-oracle-fuzz [--first SEED] [--count N] [--workers N] [--seconds S]\n"
    "                      [--profile show|tracker] [--focus NAME] [--write DIR] [--all]\n"
    "\n"
    "Generates the modules of seeds SEED .. SEED + N - 1 (default 1, 1000), plays each\n"
    "for S seconds (default 4) with the three players in N worker processes (default 4) and\n"
    "prints how many load, on how many the peers agree (same row walk, correlation\n"
    "at least 0.99 over the whole and in every 0.25 s window) and on how many of\n"
    "those ours agrees with both, then every seed where it does not. The same\n"
    "arguments always give the same figures.\n"
    "\n"
    "  --write DIR  also write each module where ours disagrees as DIR/SEED.xm\n"
    "  --all        print a line for every module\n"
    "  --explain S  print module S and its correlations window by window\n"
    "  --focus NAME generate small plain modules whose cells concentrate one family\n"
    "               of behaviours instead of the general mix; the families:\n";

struct Options {
    std::uint64_t first = 1;
    long count = 1000;
    unsigned workers = 4;
    bool all = false;
    bool explain = false;  // one seed's module and window table
    std::string write;
    const oracle::Focus* focus = nullptr;  // null: the general mix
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
        } else if (a == "--workers" && value) {
            o.workers = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (a == "--seconds" && value) {
            o.request.seconds = std::strtod(value, nullptr);
        } else if (a == "--profile" && value) {
            o.request.profile = value;
        } else if (a == "--focus" && value) {
            o.focus = oracle::find_focus(value);
            if (o.focus == nullptr) return false;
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
    return o.count > 0 && o.workers > 0 && o.request.seconds > 0;
}

// One verdict as a line of text: how a worker process hands it back.
std::string verdict_line(long index, const oracle::Verdict& v) {
    auto clean = [](std::string t) {
        for (char& c : t)
            if (c == '\t' || c == '\n') c = ' ';
        return t;
    };
    return std::to_string(index) + "\t" + std::to_string(v.loaded) + "\t" + std::to_string(v.peers.same) + "\t" +
           std::to_string(v.ours.same) + "\t" + clean(v.peers.why) + "\t" + clean(v.ours.why) + "\n";
}

void read_verdict_line(const std::string& line, std::vector<oracle::Verdict>& verdicts) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (fields.size() != 6) return;
    const long index = std::strtol(fields[0].c_str(), nullptr, 10);
    if (index < 0 || index >= static_cast<long>(verdicts.size())) return;
    oracle::Verdict& v = verdicts[static_cast<std::size_t>(index)];
    v.loaded = fields[1] == "1";
    v.peers.same = fields[2] == "1";
    v.ours.same = fields[3] == "1";
    v.peers.why = fields[4];
    v.ours.why = fields[5];
}

// The modules are judged in worker processes, not threads: run on threads,
// the peers' figures came out a module or two apart from run to run (some
// state of theirs is shared between contexts). Worker k takes modules k,
// k + N, k + 2N, ...
std::vector<oracle::Verdict> judge_all(const Options& o) {
    std::vector<oracle::Verdict> verdicts(static_cast<std::size_t>(o.count));
    std::vector<FILE*> pipes;
    std::vector<pid_t> workers;
    for (unsigned k = 0; k < o.workers; ++k) {
        int ends[2];
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            FILE* out = fdopen(ends[1], "w");
            for (long i = k; i < o.count; i += o.workers) {
                const xmwriter::Module m = oracle::module_of_seed(o.first + static_cast<std::uint64_t>(i), o.focus);
                std::fputs(verdict_line(i, oracle::judge(oracle::module_bytes_as_ft2(m), o.request)).c_str(), out);
            }
            std::fclose(out);
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        workers.push_back(pid);
        pipes.push_back(fdopen(ends[0], "r"));
    }
    for (FILE* in : pipes) {
        std::string line;
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            read_verdict_line(line, verdicts);
            line.clear();
        }
        std::fclose(in);
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);
    return verdicts;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(usage, stderr);
        std::fputs(oracle::focus_list().c_str(), stderr);
        return 2;
    }
    if (o.explain) {
        const xmwriter::Module m = oracle::module_of_seed(o.first, o.focus);
        std::fputs(oracle::module_text(m).c_str(), stdout);
        std::fputs(oracle::window_table(oracle::module_bytes_as_ft2(m), o.request).c_str(), stdout);
        return 0;
    }
    const std::vector<oracle::Verdict> verdicts = judge_all(o);
    long loaded = 0, peers = 0, ours = 0;
    for (long i = 0; i < o.count; ++i) {
        const oracle::Verdict& v = verdicts[static_cast<std::size_t>(i)];
        const std::uint64_t seed = o.first + static_cast<std::uint64_t>(i);
        loaded += v.loaded;
        peers += v.loaded && v.peers.same;
        ours += v.loaded && v.peers.same && v.ours.same;
        if (o.all)
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        !v.loaded       ? "does not load in all three"
                        : !v.peers.same ? ("peers differ: " + v.peers.why).c_str()
                        : v.ours.same   ? "ok"
                                        : ("OURS: " + v.ours.why).c_str());
    }
    if (o.focus) std::printf("focus %s: ", o.focus->name);
    std::printf(
        "seeds %llu..%llu: %ld modules, %ld load in all three, the peers agree on %ld, ours agrees with them "
        "on %ld (%.2f %%)\n",
        static_cast<unsigned long long>(o.first), static_cast<unsigned long long>(o.first + o.count - 1), o.count,
        loaded, peers, ours, peers ? 100.0 * ours / peers : 0.0);
    std::printf("ours differs on:");
    for (long i = 0; i < o.count; ++i) {
        const oracle::Verdict& v = verdicts[static_cast<std::size_t>(i)];
        if (!(v.loaded && v.peers.same && !v.ours.same)) continue;
        const std::uint64_t seed = o.first + static_cast<std::uint64_t>(i);
        std::printf(" %llu", static_cast<unsigned long long>(seed));
        if (!o.write.empty()) {
            const oracle::Bytes bytes = oracle::module_bytes_as_ft2(oracle::module_of_seed(seed, o.focus));
            std::ofstream(o.write + "/" + std::to_string(seed) + ".xm", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::printf("\n");
    return peers == ours ? 0 : 1;
}
