// Prints the words' motion as exact numbers (hexadecimal floating point), so
// that builds for other processors and systems can be compared line for line
// (motion_test.sh) and shown to move every word along the same path:
// - every angle a word can have, the start angles and what bounces make of
//   them, each with one step at speed 1 from (0, 0): its cosine and sine;
// - a long run of the rules as the game runs them, one spawn step and one
//   words pass a tick, from the start level to the cap and on, with a digest
//   of every word's position after every pass, printed every so many passes.
// The random numbers are this program's own: the linker puts the functions
// below in place of the C library's rand() and srand() (--wrap), since
// glibc's and Windows' rand() are different generators, and what is compared
// is the motion given the same numbers.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>

#include "game/WordField.h"

namespace {

// The C standard's example generator (RAND_MAX 32767), in 32 bits everywhere.
std::uint32_t g_next = 1;

constexpr int kStartAngles = 28;
constexpr long kPasses = 300000;
constexpr long kReportEvery = 10000;

// Every angle a word can have: those of new words, then the bounce of each
// one, again, until no new angle comes. A word at x 0 that does not move
// touches the left wall at every step, and so bounces.
std::set<double> ReachableAngles() {
    std::set<double> angles;
    std::srand(1);
    for (int word = 0; word < 100000 && angles.size() < kStartAngles; ++word)
        angles.insert(Word("A", 1.0).GetAngle());
    for (std::set<double> next = angles; !next.empty();) {
        std::set<double> bounced;
        for (double angle : next) {
            Word word("A", 0.0, 0.0, 0.0, angle);
            word.Move(12, 16);
            if (angles.insert(word.GetAngle()).second) bounced.insert(word.GetAngle());
        }
        next.swap(bounced);
    }
    return angles;
}

// FNV-1a, 64 bits, over the bit patterns of the numbers given, byte by byte
// from the lowest: the same whatever the processor's byte order.
class Digest {
public:
    void Add(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
            m_hash ^= bits & 0xff;
            m_hash *= 0x100000001b3u;
        }
    }
    std::uint64_t Get() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325u;
};

}  // namespace

extern "C" int __wrap_rand() {
    g_next = g_next * 1103515245u + 12345u;
    return static_cast<int>(g_next / 65536 % 32768);
}

extern "C" void __wrap_srand(unsigned seed) { g_next = seed; }

int main() {
    const std::set<double> angles = ReachableAngles();
    std::printf("%zu angles: angle, then one step at speed 1 from (0, 0)\n", angles.size());
    for (double angle : angles) {
        Word word("A", 1.0, 0.0, 0.0, angle);
        word.Move(12, 16);
        std::printf("%a %a %a\n", angle, word.GetX(), word.GetY());
    }

    // Letters 8 to 14 pixels wide, by letter, as a font's are, and 16 high.
    const auto measure = [](const wxString& text) {
        return TextExtent{8 + static_cast<int>(text[0].GetValue() % 7), 16};
    };
    const auto draw = [](const wxString&, int, int) {};
    std::srand(2024);
    Status status(20);
    WordList words;
    Digest digest;
    std::printf("%ld passes, every word's place after each\n", kPasses);
    for (long pass = 1; pass <= kPasses; ++pass) {
        SpawnWord(words, status);
        PassWords(words, status, measure, draw);
        for (const Word& word : words) {
            digest.Add(word.GetX());
            digest.Add(word.GetY());
        }
        if (pass % kReportEvery == 0)
            std::printf("pass %ld: LEVEL %d EXP %lld NEXT %d, %zu words, digest %016" PRIx64 "\n",
                        pass, status.m_level, static_cast<long long>(status.m_exp), status.m_next,
                        words.size(), digest.Get());
    }
    for (const Word& word : words)
        std::printf("%c %a %a %a %a\n", static_cast<char>(word.GetText()[0].GetValue()),
                    word.GetX(), word.GetY(), word.GetAngle(), word.GetSpeed());
    return 0;
}
