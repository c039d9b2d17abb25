#include "link/codec.h"

#include <cstring>

ValorParam::ValorParam(const char* t)
    : tipo(Texto), dados(reinterpret_cast<const uint8_t*>(t)), tamanho(t ? std::strlen(t) : 0)
{
}

ValorParam::ValorParam(const QByteArray& t)
    : tipo(Texto), dados(reinterpret_cast<const uint8_t*>(t.constData()))
{
    const void* zero = std::memchr(t.constData(), 0, static_cast<size_t>(t.size()));
    tamanho = zero ? static_cast<size_t>(static_cast<const char*>(zero) - t.constData())
                   : static_cast<size_t>(t.size());
}

Destino Destino::deTexto(char* t, size_t capacidade)
{
    Destino d;
    d.endereco = t;
    d.capacidade = t ? capacidade : 0;
    d.texto = true;
    return d;
}

Destino Destino::deBytes(void* p, size_t capacidade)
{
    Destino d;
    d.endereco = p;
    d.capacidade = p ? capacidade : 0;
    return d;
}

const Destino* CasamentoIndices::escolher(uint8_t indice)
{
    if (fim)
        return nullptr;
    if (indice != k) {
        if (indice < k || indice >= quantidade) {
            fim = true;
            return nullptr;
        }
        k = indice;
    }
    if (k >= quantidade)
        return nullptr;
    const Destino* d = &destinos[k];
    return d->endereco ? d : nullptr;
}

namespace codec {

namespace {

// Bounded writer over the output of the packer.
struct Escritor {
    uint8_t* saida;
    size_t capacidade;
    size_t pos = 0;
    bool estourou = false;

    bool cabe(size_t n) const { return !estourou && n <= capacidade - pos; }
    void byte(uint8_t b)
    {
        if (!cabe(1)) {
            estourou = true;
            return;
        }
        saida[pos++] = b;
    }
    void inteiro(uint64_t v, int largura)
    {
        if (!cabe(static_cast<size_t>(largura))) {
            estourou = true;
            return;
        }
        for (int i = 0; i < largura; ++i)
            saida[pos++] = static_cast<uint8_t>(v >> (8 * i));
    }
    void bytes(const uint8_t* p, size_t n)
    {
        if (!cabe(n)) {
            estourou = true;
            return;
        }
        if (n)
            std::memcpy(saida + pos, p, n);
        pos += n;
    }
};

int larguraInteiro(char letra)
{
    switch (letra) {
    case 'c':
    case 'u':
        return 1;
    case 'h':
    case 'H':
        return 2;
    case 'i':
    case 'U':
        return 4;
    case 'L':
        return 8;
    default:
        return 0;
    }
}

bool letraConhecida(char letra)
{
    return letra == '0' || letra == 'd' || letra == 's' || letra == 'x' || larguraInteiro(letra) > 0;
}

void falha(QByteArray* erro, const QByteArray& texto)
{
    if (erro)
        *erro = texto;
}

} // namespace

int montarBloco(const char* formato, uint8_t* saida, size_t capacidade,
                std::initializer_list<ValorParam> valores, bool comContagem, QByteArray* erro)
{
    if (!formato || !saida) {
        falha(erro, "formato ou saída nulos");
        return -1;
    }
    Escritor w{saida, capacidade};
    if (comContagem)
        w.byte(0);
    const ValorParam* arg = valores.begin();
    const ValorParam* fimArgs = valores.end();
    int contagem = 0;

    auto proximo = [&](const ValorParam** v) {
        if (arg == fimArgs)
            return false;
        *v = arg++;
        return true;
    };

    for (const char* f = formato; *f; ++f) {
        char letra = *f;
        if (!letraConhecida(letra))
            continue;
        const ValorParam* valor = nullptr;
        const ValorParam* indice = nullptr;
        if (!proximo(&valor) || !proximo(&indice)) {
            falha(erro, QByteArray("faltam valores para a letra '") + letra + "'");
            return -1;
        }
        if (indice->tipo != ValorParam::Inteiro || indice->inteiro > 255) {
            falha(erro, QByteArray("índice inválido na letra '") + letra + "'");
            return -1;
        }
        if (++contagem > 255) {
            falha(erro, "mais de 255 parâmetros");
            return -1;
        }
        w.byte(static_cast<uint8_t>(indice->inteiro));

        int largura = larguraInteiro(letra);
        if (largura > 0) {
            if (valor->tipo != ValorParam::Inteiro) {
                falha(erro, QByteArray("valor não inteiro na letra '") + letra + "'");
                return -1;
            }
            w.inteiro(static_cast<uint64_t>(largura), 2);
            w.inteiro(valor->inteiro, largura);
        } else if (letra == '0') {
            w.inteiro(0, 2);
        } else if (letra == 'd') {
            uint64_t bits = valor->inteiro;
            if (valor->tipo == ValorParam::Real)
                std::memcpy(&bits, &valor->real, sizeof(bits));
            else if (valor->tipo != ValorParam::Inteiro) {
                falha(erro, "valor inválido na letra 'd'");
                return -1;
            }
            w.inteiro(8, 2);
            w.inteiro(bits, 8);
        } else if (letra == 's') {
            if (valor->tipo != ValorParam::Texto) {
                falha(erro, "valor não textual na letra 's'");
                return -1;
            }
            if (valor->tamanho > TAM_MAX_VALOR) {
                falha(erro, "texto maior que 65535 bytes");
                return -1;
            }
            w.inteiro(valor->tamanho, 2);
            w.bytes(valor->dados, valor->tamanho);
        } else { // 'x': address, index, length
            const ValorParam* tamanho = nullptr;
            if (!proximo(&tamanho)) {
                falha(erro, "falta o tamanho da letra 'x'");
                return -1;
            }
            if (valor->tipo != ValorParam::Bytes || tamanho->tipo != ValorParam::Inteiro
                || tamanho->inteiro > TAM_MAX_VALOR || (!valor->dados && tamanho->inteiro > 0)) {
                falha(erro, "endereço ou tamanho inválido na letra 'x'");
                return -1;
            }
            w.inteiro(tamanho->inteiro, 2);
            w.bytes(valor->dados, static_cast<size_t>(tamanho->inteiro));
        }
        if (w.estourou) {
            falha(erro, "o bloco não cabe no buffer");
            return -1;
        }
    }
    if (arg != fimArgs) {
        falha(erro, "sobram valores para o formato");
        return -1;
    }
    if (w.estourou) {
        falha(erro, "o bloco não cabe no buffer");
        return -1;
    }
    if (comContagem)
        saida[0] = static_cast<uint8_t>(contagem);
    return static_cast<int>(w.pos);
}

int lerElemento(const uint8_t* endereco, const uint8_t* fim, size_t* tamanho,
                const Destino* destinos, int quantidade)
{
    size_t consumido = 0;
    int preenchidos = 0;
    if (!endereco || !fim || endereco >= fim) {
        if (tamanho)
            *tamanho = 0;
        return 0;
    }
    const size_t total = static_cast<size_t>(fim - endereco);
    const uint8_t contagem = endereco[0];
    consumido = 1;
    CasamentoIndices casamento(destinos, quantidade);
    for (int i = 0; i < contagem; ++i) {
        if (total - consumido < 3) {
            consumido = total;
            break;
        }
        const uint8_t indice = endereco[consumido];
        const size_t comprimento = static_cast<size_t>(endereco[consumido + 1])
            | (static_cast<size_t>(endereco[consumido + 2]) << 8);
        consumido += 3;
        if (total - consumido < comprimento) {
            consumido = total;
            break;
        }
        const Destino* d = casamento.escolher(indice);
        if (d) {
            size_t n = comprimento < d->util() ? comprimento : d->util();
            if (n)
                std::memcpy(d->endereco, endereco + consumido, n);
            ++preenchidos;
        }
        consumido += comprimento;
    }
    if (tamanho)
        *tamanho = consumido;
    return preenchidos;
}

uint16_t lerQuantidadeArray(const uint8_t* endereco, const uint8_t* inicio, const uint8_t* fim,
                            const uint8_t** depois)
{
    *depois = fim;
    if (!inicio || !fim || fim <= inicio || !endereco)
        return 0;
    const uintptr_t e = reinterpret_cast<uintptr_t>(endereco);
    const uintptr_t i = reinterpret_cast<uintptr_t>(inicio);
    const uintptr_t f = reinterpret_cast<uintptr_t>(fim);
    if (e < i || e > f || f - e < 4)
        return 0;
    const size_t resta = static_cast<size_t>(f - e);
    const size_t l = static_cast<size_t>(endereco[2]) | (static_cast<size_t>(endereco[3]) << 8);
    if (l > 4 || l > resta - 4)
        return 0;
    uint32_t quantidade = 0;
    std::memcpy(&quantidade, endereco + 4, l);
    *depois = endereco + 4 + l;
    return static_cast<uint16_t>(quantidade & 0xFFFF);
}

void iniciarArray(ConstrutorArray& a, uint8_t* buffer, size_t capacidade)
{
    a = ConstrutorArray();
    a.inicio = buffer;
    a.capacidade = buffer ? capacidade : 0;
    if (a.capacidade < 6) {
        a.erro = true;
        return;
    }
    buffer[0] = 0x01;
    buffer[1] = 0x00;
    buffer[2] = 0x02;
    buffer[3] = 0x00;
    buffer[4] = 0x00;
    buffer[5] = 0x00;
    a.escritos = 6;
}

int adicionarArray(ConstrutorArray& a, const char* formato, std::initializer_list<ValorParam> valores,
                   QByteArray* erro)
{
    if (a.erro || !a.inicio) {
        a.erro = true;
        falha(erro, "array não iniciado ou já inválido");
        return -1;
    }
    int n = montarBloco(formato, a.inicio + a.escritos, a.capacidade - a.escritos, valores, true, erro);
    if (n < 0) {
        a.erro = true;
        return -1;
    }
    a.escritos += static_cast<uint32_t>(n);
    ++a.elementos;
    return n;
}

int terminarArray(ConstrutorArray& a, QByteArray* erro)
{
    if (a.erro || !a.inicio) {
        falha(erro, "array inválido");
        return -1;
    }
    if (a.elementos > 0xFFFF) {
        falha(erro, "mais de 65535 elementos no array");
        return -1;
    }
    if (a.escritos > TAM_MAX_VALOR) {
        falha(erro, "array maior que 65535 bytes");
        return -1;
    }
    a.inicio[4] = static_cast<uint8_t>(a.elementos & 0xFF);
    a.inicio[5] = static_cast<uint8_t>((a.elementos >> 8) & 0xFF);
    return static_cast<int>(a.escritos);
}

} // namespace codec
