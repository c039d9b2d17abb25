#include "link/tcpclient.h"

#include <algorithm>
#include <cstring>

int tcpClient::montar_parametros(const char* formato, uint8_t* saida, size_t capacidade,
                                 std::initializer_list<ValorParam> valores, bool comContagem)
{
    QByteArray erro;
    int n = codec::montarBloco(formato, saida, capacidade, valores, comContagem, &erro);
    if (n < 0)
        SDEBUG_TCP(16, " montar_parametros(\"%s\"): %s\n", formato ? formato : "", SDEBUG_TXT(QString::fromUtf8(erro)));
    return n;
}

int tcpClient::montar_ack(uint8_t* saida, uint8_t** fim, uint16_t ticket, uint16_t codigo)
{
    saida[0] = 'A';
    saida[1] = static_cast<uint8_t>(codigo & 0xFF);
    saida[2] = static_cast<uint8_t>(codigo >> 8);
    saida[3] = static_cast<uint8_t>(ticket & 0xFF);
    saida[4] = static_cast<uint8_t>(ticket >> 8);
    if (fim)
        *fim = saida + 5;
    return 5;
}

int tcpClient::montar_nack(uint8_t* saida, size_t capacidade, uint16_t ticket, uint16_t codigo, const char* motivo)
{
    SDEBUG_TCP(16, " %s\n", "> montar_nack()");
    if (!saida || capacidade < 5)
        return -1;
    montar_ack(saida, nullptr, ticket, codigo);
    saida[0] = 'N';
    size_t limite = capacidade - 5;
    if (limite > static_cast<size_t>(TAM_MAX_QUADRO - 5))
        limite = static_cast<size_t>(TAM_MAX_QUADRO - 5);
    int n = montar_parametros("s", saida + 5, limite, {motivo ? motivo : "", 0});
    if (n < 0)
        return -1;
    return 5 + n;
}

qint64 tcpClient::responderEvento(uint16_t ticket, uint16_t codigo)
{
    uint8_t* fim = nullptr;
    int n = montar_ack(bufferRecepcao, &fim, ticket, codigo);
    return enviar(bufferRecepcao, n);
}

qint64 tcpClient::recusarEvento(uint16_t ticket, uint16_t codigo, const char* motivo)
{
    int n = montar_nack(bufferRecepcao, sizeof(bufferRecepcao), ticket, codigo, motivo);
    if (n < 0)
        return -1;
    return enviar(bufferRecepcao, n);
}

qint64 tcpClient::leia(void* destino, qint64 n)
{
    char* d = static_cast<char*>(destino);
    if (n <= 0)
        return 0;
    if (fimQuadro >= 0) {
        // Inside a whole frame: never past its end, never a wait.
        const qint64 k = qBound<qint64>(0, qMin<qint64>(fimQuadro, entrada.size()) - posEntrada, n);
        if (k > 0)
            std::memcpy(d, entrada.constData() + posEntrada, size_t(k));
        posEntrada += k;
        if (k < n)
            SDEBUG_TCP(16, " %s\n", "Erro grave na leitura dos dados na rede!");
        return k;
    }

    // Outside the receive loop: the bytes held first, then what the socket holds. Nothing
    // waits for bytes still on their way: a short read is reported and returned short.
    qint64 total = qBound<qint64>(0, entrada.size() - posEntrada, n);
    if (total > 0) {
        std::memcpy(d, entrada.constData() + posEntrada, size_t(total));
        posEntrada += total;
    }
    if (total < n && isOpen()) {
        const qint64 r = read(d + total, n - total);
        if (r > 0)
            total += r;
    }
    if (total < n)
        SDEBUG_TCP(16, " %s\n", "Erro grave na leitura dos dados na rede!");
    return total;
}

qint64 tcpClient::descartar(qint64 n)
{
    if (fimQuadro >= 0) {
        const qint64 k = qBound<qint64>(0, qMin<qint64>(fimQuadro, entrada.size()) - posEntrada, n);
        posEntrada += k;
        if (k < n)
            SDEBUG_TCP(16, " %s\n", "Erro grave na leitura dos dados na rede!");
        return k;
    }
    qint64 total = 0;
    while (total < n) {
        qint64 parte = n - total;
        if (parte > static_cast<qint64>(sizeof(bufferDescarte)))
            parte = sizeof(bufferDescarte);
        qint64 r = leia(bufferDescarte, parte);
        total += r;
        if (r < parte)
            break;
    }
    return total;
}

int tcpClient::parser(std::initializer_list<Destino> destinos)
{
    return parser(destinos.begin(), static_cast<int>(destinos.size()));
}

// Length of the parameter block at the head of the socket's buffer when it is all
// there and fits the discard buffer, else 0. Only looks: nothing is consumed. Used
// outside the receive loop, with nothing held in the receive buffer.
qint64 tcpClient::blocoDisponivel()
{
    if (posEntrada < entrada.size())
        return 0;
    const qint64 disponivel = QTcpSocket::bytesAvailable();
    qint64 olhado = 0;
    for (qint64 janela : {qint64(768), qint64(8192), qint64(sizeof(bufferDescarte))}) {
        if (olhado >= disponivel)
            return 0;
        olhado = peek(reinterpret_cast<char*>(bufferDescarte), std::min(janela, disponivel));
        if (olhado < 1)
            return 0;
        const int contagem = bufferDescarte[0];
        qint64 pos = 1;
        int i = 0;
        for (; i < contagem && pos + 3 <= olhado; ++i) {
            pos += 3 + (bufferDescarte[pos + 1] | (bufferDescarte[pos + 2] << 8));
            if (pos > olhado)
                break;
        }
        if (i == contagem && pos <= olhado)
            return pos;
    }
    return 0;
}

int tcpClient::parser(const Destino* destinos, int quantidade)
{
    SDEBUG_TCP(16, " %s\n", "parser()");
    if (fimQuadro >= 0) {
        // The whole frame is held: the block is walked in place.
        const uint8_t* base = reinterpret_cast<const uint8_t*>(entrada.constData());
        const qint64 fim = qMin<qint64>(fimQuadro, entrada.size());
        if (posEntrada >= fim || base[posEntrada] == 0) {
            if (posEntrada < fim)
                ++posEntrada;
            SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("não existem parâmetros")));
            return 0;
        }
        size_t usados = 0;
        const int n = codec::lerElemento(base + posEntrada, base + fim, &usados, destinos, destinos ? quantidade : 0);
        posEntrada += qint64(usados);
        return n;
    }
    // A block already whole in the buffer is taken in one read and walked in memory.
    const qint64 bloco = blocoDisponivel();
    if (bloco > 0 && read(reinterpret_cast<char*>(bufferDescarte), bloco) == bloco)
        return codec::lerElemento(bufferDescarte, bufferDescarte + bloco, nullptr, destinos,
                                  destinos ? quantidade : 0);

    uint8_t contagem = 0;
    if (leia(&contagem, 1) < 1 || contagem == 0) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("não existem parâmetros")));
        return 0;
    }
    CasamentoIndices casamento(destinos, destinos ? quantidade : 0);
    int preenchidos = 0;
    for (int i = 0; i < contagem; ++i) {
        uint8_t cabecalho[3] = {0, 0, 0};
        if (leia(cabecalho, 3) < 3)
            break;
        const uint8_t indice = cabecalho[0];
        const qint64 comprimento = cabecalho[1] | (cabecalho[2] << 8);
        const Destino* d = casamento.escolher(indice);
        if (!d) {
            if (descartar(comprimento) < comprimento)
                break;
            continue;
        }
        qint64 copiar = comprimento;
        if (copiar > static_cast<qint64>(d->util()))
            copiar = static_cast<qint64>(d->util());
        if (leia(d->endereco, copiar) < copiar)
            break;
        if (descartar(comprimento - copiar) < comprimento - copiar)
            break;
        ++preenchidos;
    }
    return preenchidos;
}

int tcpClient::parser_array()
{
    return parser_array(bufferRecepcao, sizeof(bufferRecepcao));
}

int tcpClient::parser_array(uint8_t* buffer, size_t capacidade)
{
    cursor = CursorArray();
    cursor.inicio = buffer;
    cursor.fim = buffer;
    cursor.posicao = buffer;
    uint8_t indice = 0;
    if (leia(&indice, 1) < 1) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("Erro ao obter parâmetro.")));
        return -1;
    }
    uint8_t tamanho[2] = {0, 0};
    if (leia(tamanho, 2) < 2) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("Erro ao obter tamanho do parâmetro.")));
        return -1;
    }
    const qint64 comprimento = tamanho[0] | (tamanho[1] << 8);
    qint64 guardar = comprimento;
    if (!buffer)
        capacidade = 0;
    if (guardar > static_cast<qint64>(capacidade))
        guardar = static_cast<qint64>(capacidade);
    if (leia(buffer, guardar) < guardar || descartar(comprimento - guardar) < comprimento - guardar) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("Erro ao obter tamanho do parâmetro.")));
        return -1;
    }
    cursor.fim = buffer + guardar;
    if (comprimento > guardar) {
        // Consumed whole, so the stream stays in step, but not walked.
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("Array maior que o buffer.")));
        cursor.fim = buffer;
        return -1;
    }
    return indice;
}

uint16_t tcpClient::get_first(const uint8_t* endereco)
{
    cursor.elemento = 0;
    cursor.quantidade = 0;
    const uint8_t* depois = cursor.fim;
    cursor.quantidade = codec::lerQuantidadeArray(endereco, cursor.inicio, cursor.fim, &depois);
    cursor.posicao = depois;
    return cursor.quantidade;
}

int tcpClient::get_next_element(std::initializer_list<Destino> destinos)
{
    return get_next_element(destinos.begin(), static_cast<int>(destinos.size()));
}

int tcpClient::get_next_element(const Destino* destinos, int quantidade)
{
    if (cursor.elemento >= cursor.quantidade)
        return -1;
    if (!cursor.posicao || cursor.posicao < cursor.inicio || cursor.posicao >= cursor.fim) {
        SDEBUG_TCP(16, " %s\n", "Array inconsistente: elemento fora dos limites.");
        return -1;
    }
    size_t tamanho = 0;
    int preenchidos = parser_elemento(cursor.posicao, &tamanho, destinos, quantidade);
    ++cursor.elemento;
    cursor.posicao += tamanho;
    return preenchidos;
}

int tcpClient::parser_elemento(const uint8_t* endereco, size_t* tamanho, const Destino* destinos, int quantidade)
{
    if (!endereco || endereco < cursor.inicio || endereco >= cursor.fim) {
        if (tamanho)
            *tamanho = 0;
        return 0;
    }
    return codec::lerElemento(endereco, cursor.fim, tamanho, destinos, destinos ? quantidade : 0);
}

void tcpClient::array_begin(uint8_t* buffer, size_t capacidade)
{
    codec::iniciarArray(construtor, buffer, capacidade);
}

int tcpClient::array_add(const char* formato, std::initializer_list<ValorParam> valores)
{
    QByteArray erro;
    int n = codec::adicionarArray(construtor, formato, valores, &erro);
    if (n < 0)
        SDEBUG_TCP(16, " array_add(\"%s\"): %s\n", formato ? formato : "", SDEBUG_TXT(QString::fromUtf8(erro)));
    return n;
}

int tcpClient::array_end()
{
    QByteArray erro;
    int n = codec::terminarArray(construtor, &erro);
    if (n < 0)
        SDEBUG_TCP(16, " array_end(): %s\n", SDEBUG_TXT(QString::fromUtf8(erro)));
    return n;
}
