#ifndef LEITURAARRAYS_H
#define LEITURAARRAYS_H

// Reading of bulk answers: an 8-bit number of arrays, then the arrays; each array is
// read whole into the connection's receive buffer and walked in place.

#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace leituraArrays {

// Number of arrays of a bulk answer; false (logged) when it cannot be read.
inline bool lerQuantidadeArrays(tcpClient* cliente, uint8_t* arrays)
{
    *arrays = 0;
    if (cliente->leia(arrays, 1) < 1) {
        SDEBUG(16, " %s\n", "Erro ao obter quantidade de arrays.");
        return false;
    }
    return true;
}

// Reads the next array into the receive buffer and opens it; false (logged) when the
// array cannot be read.
inline bool abrirArray(tcpClient* cliente)
{
    if (cliente->parser_array() < 0) {
        SDEBUG(16, " %s\n", "Erro ao obter dados do array.");
        return false;
    }
    cliente->get_first(cliente->getBufferRecepcao());
    return true;
}

// Walks the open array: every element is read into the layout, handed over and the
// layout cleared again. An element cut by the array's end gives what fitted and ends
// the walk. Returns the number of elements.
template <typename Layout, typename Uso>
int percorrerArray(tcpClient* cliente, Layout& registro, Uso usar)
{
    int elementos = 0;
    registro.limpar();
    while (cliente->get_next_element(registro.destinos(), registro.quantidade()) != -1) {
        usar(registro);
        ++elementos;
        registro.limpar();
    }
    return elementos;
}

// Targets of one block or element declared field by field, in wire order: numbers
// are zeroed and texts are zero-filled buffers of their own size before each read.
class Campos
{
public:
    enum Tipo : uint8_t { U8, U16, U32, U64, I32, Real, Texto };

    Campos() = default;
    Campos(const Campos&) = delete;
    Campos& operator=(const Campos&) = delete;

    Campos& u8() { return numero(U8, 1); }
    Campos& u16() { return numero(U16, 2); }
    Campos& u32() { return numero(U32, 4); }
    Campos& u64() { return numero(U64, 8); }
    Campos& i32() { return numero(I32, 4); }
    Campos& real() { return numero(Real, 8); }
    Campos& texto(size_t capacidade = 512)
    {
        Campo c;
        c.tipo = Texto;
        c.capacidade = capacidade;
        c.texto.reset(new char[capacidade]());
        campos.push_back(std::move(c));
        destino.clear();
        return *this;
    }

    const Destino* destinos() const
    {
        if (destino.size() != campos.size()) {
            destino.clear();
            for (const Campo& c : campos)
                destino.push_back(c.tipo == Texto ? Destino::deTexto(c.texto.get(), c.capacidade)
                                                  : Destino::deBytes(const_cast<uint64_t*>(&c.bits), c.capacidade));
        }
        return destino.data();
    }
    int quantidade() const { return static_cast<int>(campos.size()); }
    void limpar()
    {
        for (Campo& c : campos) {
            c.bits = 0;
            if (c.texto)
                std::memset(c.texto.get(), 0, c.capacidade);
        }
    }

    // Only the texts are cleared: numbers keep their values for the next element.
    void limparTextos()
    {
        for (Campo& c : campos)
            if (c.texto)
                std::memset(c.texto.get(), 0, c.capacidade);
    }
    // Sets a number before the next read.
    void definir(int i, uint64_t valor) { campos[size_t(i)].bits = valor; }

    bool ehTexto(int i) const { return campos[size_t(i)].tipo == Texto; }
    uint64_t inteiro(int i) const { return campos[size_t(i)].bits; }
    uint32_t u32(int i) const { return static_cast<uint32_t>(campos[size_t(i)].bits); }
    int32_t i32(int i) const { return static_cast<int32_t>(static_cast<uint32_t>(campos[size_t(i)].bits)); }
    double real(int i) const
    {
        double d = 0;
        std::memcpy(&d, &campos[size_t(i)].bits, sizeof d);
        return d;
    }
    // The text up to its first zero byte.
    QString latin1(int i) const { return QString::fromLatin1(campos[size_t(i)].texto.get(), comprimento(i)); }
    QString utf8(int i) const { return QString::fromUtf8(campos[size_t(i)].texto.get(), comprimento(i)); }

private:
    struct Campo
    {
        Tipo tipo = U8;
        size_t capacidade = 0;
        uint64_t bits = 0;
        std::unique_ptr<char[]> texto;
    };
    Campos& numero(Tipo t, size_t largura)
    {
        Campo c;
        c.tipo = t;
        c.capacidade = largura;
        campos.push_back(std::move(c));
        destino.clear();
        return *this;
    }
    int comprimento(int i) const
    {
        const Campo& c = campos[size_t(i)];
        return static_cast<int>(strnlen(c.texto.get(), c.capacidade));
    }

    std::vector<Campo> campos;
    mutable std::vector<Destino> destino;
};

// One parameter block into the cleared targets; the number of targets filled.
inline int lerBloco(tcpClient* cliente, Campos& campos)
{
    campos.limpar();
    return cliente->parser(campos.destinos(), campos.quantidade());
}

// A whole bulk answer: every element of every array goes to usar, whatever number of
// its fields arrived. 0 when all was read, else 1 (logged); what usar did stays done.
inline int lerArrays(tcpClient* cliente, Campos& campos, const std::function<void(const Campos&)>& usar,
                     int* arraysLidos = nullptr)
{
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    if (arraysLidos)
        *arraysLidos = arrays;
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente))
            return 1;
        percorrerArray(cliente, campos, [&usar](const Campos& c) { usar(c); });
    }
    return 0;
}

// A bulk answer whose numbers carry over from one element to the next: only the texts
// are cleared after each element; the numbers start at 0, and again at each array when
// zerarPorArray. 0 when all was read, else 1 (logged).
// aposQuantidade runs once the array count was read.
inline int lerArraysMantendoNumeros(tcpClient* cliente, Campos& campos, bool zerarPorArray,
                                    const std::function<void(const Campos&)>& usar,
                                    const std::function<void()>& aposQuantidade = {})
{
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    if (aposQuantidade)
        aposQuantidade();
    campos.limpar();
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente))
            return 1;
        if (zerarPorArray)
            campos.limpar();
        while (cliente->get_next_element(campos.destinos(), campos.quantidade()) != -1) {
            usar(campos);
            campos.limparTextos();
        }
    }
    return 0;
}

// n raw bytes into a buffer of capacidade bytes. A run longer than the buffer is
// consumed whole and refused; false too when the connection ends first.
inline bool lerBruto(tcpClient* cliente, void* buffer, qint64 capacidade, qint64 n)
{
    if (n > capacidade) {
        SDEBUG(16, " erro tamanho %lld > %lld\n", static_cast<long long>(n), static_cast<long long>(capacidade));
        cliente->descartar(n);
        return false;
    }
    const qint64 lidos = cliente->leia(buffer, n);
    if (lidos != n) {
        SDEBUG(16, " erro ret != bytesLivres %lld != %lld\n", static_cast<long long>(lidos),
               static_cast<long long>(n));
        return false;
    }
    return true;
}

} // namespace leituraArrays

#endif // LEITURAARRAYS_H
