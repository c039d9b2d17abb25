#ifndef TESTSERVICE_SORTEIO_H
#define TESTSERVICE_SORTEIO_H

// Pseudo-random sequence of the test service (splitmix64): the same seed gives
// the same numbers everywhere, with integer arithmetic only.

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace testservice {

class Sorteio
{
public:
    explicit Sorteio(quint64 semente = 0) : m_estado(semente) {}

    // An independent sequence for one part of the fleet.
    static Sorteio derivado(quint64 semente, quint64 parte)
    {
        Sorteio s(semente * 0x9E3779B97F4A7C15ull ^ (parte + 0x632BE59BD9B4E019ull));
        s.proximo();
        return s;
    }

    quint64 proximo()
    {
        quint64 z = (m_estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to n - 1 (0 when n is 0).
    quint32 ate(quint32 n) { return quint32(((proximo() >> 32) * quint64(n)) >> 32); }

    // a to b, both included.
    int entre(int a, int b)
    {
        if (b <= a)
            return a;
        return a + int(ate(quint32(b - a + 1)));
    }

    // True porMil times in a thousand.
    bool chance(int porMil) { return int(ate(1000)) < porMil; }

    template <typename T, std::size_t N>
    const T& um(const T (&lista)[N])
    {
        return lista[ate(quint32(N))];
    }

private:
    quint64 m_estado;
};

struct OcorrenciaFrota;
struct VeiculoFrota;

// Draws shared by the fleet generator and the live events (frota.cpp).
// An alert rule for the vehicle: rule id, texts, and a video for vehicles with cameras.
void sortearRegra(OcorrenciaFrota& o, const VeiculoFrota& v, Sorteio& s);
QString sortearOperador(Sorteio& s);

} // namespace testservice

#endif
