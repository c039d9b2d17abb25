#include "link/formaquadro.h"

#include "link/codec.h"

namespace formaQuadro {

namespace {

Medida incompleto(qint64 precisa, qint64 completo)
{
    Medida m;
    m.estado = Estado::Incompleto;
    m.tamanho = precisa;
    m.completo = completo;
    return m;
}


Medida malformado(const char* motivo)
{
    Medida m;
    m.estado = Estado::Malformado;
    m.motivo = motivo;
    return m;
}

uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Walks `quantidade` parameters (index, 16-bit length, value) from pos. False with
// *falta set to the bytes needed when they are not all held, or with *excede set when
// the frame would grow past limite.
bool percorrerParametros(const uint8_t* p, qint64 n, qint64* pos, uint64_t quantidade, qint64* falta,
                         qint64 limite, bool* excede)
{
    for (uint64_t i = 0; i < quantidade; ++i) {
        if (*pos + 3 > limite) {
            *excede = true;
            return false;
        }
        if (*pos + 3 > n) {
            *falta = *pos + 3;
            return false;
        }
        const qint64 fim = *pos + 3 + u16(p + *pos + 1);
        if (fim > limite) {
            *excede = true;
            return false;
        }
        if (fim > n) {
            *falta = fim;
            return false;
        }
        *pos = fim;
    }
    return true;
}

} // namespace

Medida medir(const uint8_t* p, qint64 n, Forma forma)
{
    if (n < TAM_CABECALHO)
        return incompleto(TAM_CABECALHO, 0);
    qint64 pos = TAM_CABECALHO;
    qint64 falta = 0;
    bool excede = false;
    switch (forma.tipo) {
    case Forma::Nada:
        break;
    case Forma::UmByte:
        if (pos + 1 > n)
            return incompleto(pos + 1, pos);
        ++pos;
        break;
    case Forma::Bloco:
    case Forma::BlocoSimples:
    case Forma::BlocoEBruto: {
        if (pos + 1 > n)
            return incompleto(pos + 1, pos);
        const qint64 inicioBloco = pos;
        const uint8_t contagem = p[pos++];
        const qint64 limite = forma.tipo == Forma::BlocoSimples ? TAM_MAX_QUADRO : TAM_MAX_RESPOSTA;
        if (!percorrerParametros(p, n, &pos, contagem, &falta, limite, &excede))
            return excede ? malformado("parâmetro além do limite do quadro") : incompleto(falta, pos);
        if (forma.tipo == Forma::BlocoEBruto) {
            // The payload's length is read as the decoder reads it: destination k takes index k.
            uint32_t bruto = 0;
            Destino destinos[256];
            destinos[forma.indiceTamanho] = Destino::deBytes(&bruto, sizeof bruto);
            codec::lerElemento(p + inicioBloco, p + pos, nullptr, destinos, forma.indiceTamanho + 1);
            if (qint64(bruto) > TAM_MAX_RESPOSTA)
                return malformado("conteúdo anunciado maior que o limite da resposta");
            if (pos + qint64(bruto) > n)
                return incompleto(pos + qint64(bruto), pos + (n - pos) / PASSO_BRUTO * PASSO_BRUTO);
            pos += bruto;
        }
        break;
    }
    case Forma::Contagem32: {
        if (pos + 4 > n)
            return incompleto(pos + 4, pos);
        const uint64_t arrays = uint32_t(p[pos]) | uint32_t(p[pos + 1]) << 8 | uint32_t(p[pos + 2]) << 16
                                | uint32_t(p[pos + 3]) << 24;
        pos += 4;
        // Each array takes at least its index and length.
        if (arrays * 3 > uint64_t(TAM_MAX_RESPOSTA))
            return malformado("quantidade de arrays maior que o limite da resposta");
        if (!percorrerParametros(p, n, &pos, arrays, &falta, TAM_MAX_RESPOSTA, &excede))
            return excede ? malformado("arrays além do limite da resposta") : incompleto(falta, pos);
        break;
    }
    }
    Medida m;
    m.estado = Estado::Inteiro;
    m.tamanho = pos;
    return m;
}

bool podeIniciarQuadro(const uint8_t* p, qint64 n, int tamTabela, int tamTabelaEvento)
{
    if (n < 1)
        return true;
    const uint8_t tipo = p[0];
    if (tipo != 'A' && tipo != 'N' && tipo != 'E' && tipo != 'K')
        return false;
    if (n < 3)
        return true;
    const uint16_t codigo = u16(p + 1);
    switch (tipo) {
    case 'K':
        return codigo == 0;
    case 'E':
        return codigo < tamTabelaEvento;
    default:
        return codigo < tamTabela;
    }
}

} // namespace formaQuadro
