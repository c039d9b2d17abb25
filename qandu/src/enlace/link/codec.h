#ifndef CODEC_H
#define CODEC_H

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

// Wire integers are little-endian and values are copied into the caller's variables
// byte for byte, so the host must be little-endian too.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "little-endian host expected");

// One argument of the packer: a number, a text for 's', or the address of the raw
// bytes of an 'x' parameter. QString is not accepted: convert it first (toLatin1()).
class ValorParam
{
public:
    enum Tipo : uint8_t { Inteiro, Real, Texto, Bytes };

    template <typename T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
    ValorParam(T v) : tipo(Inteiro), inteiro(static_cast<uint64_t>(v)) {}
    ValorParam(double v) : tipo(Real), real(v) {}
    ValorParam(float v) : tipo(Real), real(v) {}
    // Zero-terminated text: the bytes before the terminator.
    ValorParam(const char* t);
    // Text: the bytes before the first zero byte, or all of them.
    ValorParam(const QByteArray& t);
    // Address of raw bytes ('x'); the length follows the index.
    ValorParam(const uint8_t* p) : tipo(Bytes), dados(p) {}
    ValorParam(std::nullptr_t) : tipo(Bytes) {}

    Tipo tipo;
    uint64_t inteiro = 0;
    double real = 0.0;
    const uint8_t* dados = nullptr;
    size_t tamanho = 0;
};

// Where a reader puts one parameter value: an address with its capacity, or none
// (the value is consumed and dropped). A value longer than the destination is
// consumed whole and cut to the capacity; a text destination keeps its last byte
// for the terminator. Nothing is cleared: callers clear their destinations first.
struct Destino
{
    void* endereco = nullptr;
    size_t capacidade = 0;
    bool texto = false;

    Destino() = default;
    Destino(std::nullptr_t) {}
    template <typename T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>
    Destino(T& v) : endereco(&v), capacidade(sizeof(T)) {}
    template <size_t N>
    Destino(char (&t)[N]) : endereco(t), capacidade(N), texto(true) {}
    template <size_t N>
    Destino(uint8_t (&b)[N]) : endereco(b), capacidade(N) {}

    static Destino deTexto(char* t, size_t capacidade);
    static Destino deBytes(void* p, size_t capacidade);

    // Bytes of a value that may be copied.
    size_t util() const { return texto ? (capacidade ? capacidade - 1 : 0) : capacidade; }
};

// Chooses the destination of each parameter of a block by its index: destination k
// takes index k; a gap skips destinations, a repeated index refills the same one, and
// a lower index or one past the last destination ends the matching for the block.
class CasamentoIndices
{
public:
    CasamentoIndices(const Destino* destinos, int quantidade) : destinos(destinos), quantidade(quantidade) {}
    // The destination of this parameter, or null when its value is dropped.
    const Destino* escolher(uint8_t indice);
    bool encerrado() const { return fim; }

private:
    const Destino* destinos;
    int quantidade;
    int k = 0;
    bool fim = false;
};

// State of an array being built for a request, kept apart from the reading cursor.
struct ConstrutorArray
{
    uint8_t* inicio = nullptr;
    size_t capacidade = 0;
    int32_t elementos = 0;
    uint32_t escritos = 0;
    bool erro = false;
};

// Cursor over an array read whole into memory.
struct CursorArray
{
    const uint8_t* inicio = nullptr;
    const uint8_t* fim = nullptr;
    const uint8_t* posicao = nullptr;
    int32_t elemento = 0;
    uint16_t quantidade = 0;
};

namespace codec {

constexpr size_t TAM_MAX_VALOR = 65535;

// Packs one parameter block by the format (see the table of letters in tcpclient.h).
// Returns the bytes written, or -1 with the reason in erro when the values do not
// match the format, a value is longer than 65,535 bytes or the block does not fit.
int montarBloco(const char* formato, uint8_t* saida, size_t capacidade,
                std::initializer_list<ValorParam> valores, bool comContagem, QByteArray* erro);

// Reads one parameter block held in memory that must end before fim. tamanho
// receives the bytes consumed (up to fim when the block runs past it). Returns the
// number of destinations filled.
int lerElemento(const uint8_t* endereco, const uint8_t* fim, size_t* tamanho,
                const Destino* destinos, int quantidade);

// Element count of an array at endereco inside [inicio, fim); 0 when it cannot be read.
// depois receives the address of the first element (fim on failure).
uint16_t lerQuantidadeArray(const uint8_t* endereco, const uint8_t* inicio, const uint8_t* fim,
                            const uint8_t** depois);

// Array builder: header 01 00 02 00 and a room for the 16-bit element count.
void iniciarArray(ConstrutorArray& a, uint8_t* buffer, size_t capacidade);
// Appends one element; its length, or -1 (the array is then marked as failed).
int adicionarArray(ConstrutorArray& a, const char* formato, std::initializer_list<ValorParam> valores,
                   QByteArray* erro);
// Writes the element count; the array's length, or -1 when it failed or grew too large.
int terminarArray(ConstrutorArray& a, QByteArray* erro);

} // namespace codec

#endif // CODEC_H
