#ifndef FORMAQUADRO_H
#define FORMAQUADRO_H

#include <QtGlobal>
#include <cstdint>
#include <functional>

// Tells whether a received frame is whole in a buffer by walking its header and the
// lengths it announces, without decoding or consuming anything. Frames carry no total
// length: what follows the 5-byte header depends on the answer (its shape).
namespace formaQuadro {

// Largest answer taken: a raw payload or a count of arrays that would need more bytes
// than this is refused at once instead of being waited for.
constexpr qint64 TAM_MAX_RESPOSTA = 64 * 1024 * 1024;
constexpr qint64 TAM_CABECALHO = 5;
// A frame of one plain block (events, refusals, plain acceptances) fits this.
constexpr qint64 TAM_MAX_QUADRO = 65535;
// A raw payload makes progress in steps of this many bytes.
constexpr qint64 PASSO_BRUTO = 65536;

// What follows the header.
struct Forma
{
    enum Tipo : uint8_t {
        Bloco,        // one parameter block (or bulk arrays: the same layout)
        BlocoSimples, // one parameter block that fits TAM_MAX_QUADRO
        Nada,         // the header alone
        UmByte,       // keep-alive: one count byte
        Contagem32,   // a 32-bit number of arrays, then the arrays
        BlocoEBruto,  // a block, then as many raw bytes as its number at indiceTamanho
    };
    Tipo tipo = Bloco;
    uint8_t indiceTamanho = 0;

    static Forma bloco() { return Forma(); }
    static Forma blocoSimples() { return Forma{BlocoSimples, 0}; }
    static Forma nada() { return Forma{Nada, 0}; }
    static Forma umByte() { return Forma{UmByte, 0}; }
    static Forma contagem32() { return Forma{Contagem32, 0}; }
    static Forma blocoEBruto(uint8_t indice) { return Forma{BlocoEBruto, indice}; }
};

enum class Estado { Inteiro, Incompleto, Malformado };

struct Medida
{
    Estado estado = Estado::Incompleto;
    // Inteiro: the frame's length. Incompleto: the least number of bytes the frame needs.
    qint64 tamanho = 0;
    // Incompleto: the bytes from the frame's start that are whole so far: the header and
    // every parameter or array already held, and of a raw payload each 64 KB held.
    qint64 completo = 0;
    // Malformado: why (for the debug log).
    const char* motivo = nullptr;
};

// Measures the frame whose header starts at p, with n bytes held.
Medida medir(const uint8_t* p, qint64 n, Forma forma);

// True when the bytes at p (n held, possibly fewer than a header) may start a frame:
// a known frame type and, once the code is there, a code in range for it.
bool podeIniciarQuadro(const uint8_t* p, qint64 n, int tamTabela, int tamTabelaEvento);

} // namespace formaQuadro

#endif // FORMAQUADRO_H
