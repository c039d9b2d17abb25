#ifndef TESTSERVICE_FORMATOS_H
#define TESTSERVICE_FORMATOS_H

// Table of the request formats the service knows, written by hand from the protocol:
// per command code the element letters of its block (one letter per element, in wire
// order, with their indices) and, for an array element 'x', the letters of each array
// element. Every recorded 'C' frame of a listed code is checked against it; a frame
// that matches none of its code's variants is marked broken.
//
// Letters: '0' empty; 'c' 'u' 1 byte; 'h' 'H' 2 bytes; 'i' 'U' 4 bytes; 'L' 'd' 8 bytes;
// 's' a text of any length; 'x' an array.
//
// The table grows by request group: each group has its own file of rows
// (formatos_<grupo>.cpp) and one line in TabelaFormatos's constructor.

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

namespace testservice {

class Bloco;
struct Quadro;
struct Resposta;

// One accepted shape of a request's block.
struct FormatoPedido
{
    FormatoPedido() = default;
    FormatoPedido(const QString& operacao, const QString& letras, const QString& elemento = QString(),
                  int maxElementos = -1, const QVector<int>& indices = {})
        : operacao(operacao), letras(letras), elemento(elemento), maxElementos(maxElementos), indices(indices)
    {
    }

    QString operacao;            // the request operation(s) that send it
    QString letras;              // one letter per element, in wire order
    QString elemento;            // letters of each element of the 'x' array
    int maxElementos = -1;       // most elements of the array; -1: no limit
    QVector<int> indices;        // index of each element; empty: 0, 1, 2 ...
};

// What the service answers to a listed request that nothing scripted.
enum class RespostaPadrao {
    Nenhuma,     // an answer with content: generated (respostas_relatorios.cpp) or scripted
    AckVazio,    // 'A' with an empty block: the client's generic acknowledgement
    AckSemBloco, // 'A' and the header alone: acknowledgements the client reads no block of
};

struct FormatosCodigo
{
    quint16 codigo = 0;
    RespostaPadrao resposta = RespostaPadrao::Nenhuma;
    QList<FormatoPedido> variantes;
};

class TabelaFormatos
{
public:
    static const TabelaFormatos& instancia();

    const FormatosCodigo* buscar(quint16 codigo) const;
    QList<quint16> codigos() const;
    // Empty when the block matches a variant of the code or the code is not listed;
    // otherwise why it does not.
    QString conferir(quint16 codigo, const Bloco& bloco) const;
    // Why a block does not match one format; empty when it does.
    static QString conferir(const FormatoPedido& formato, const Bloco& bloco);

    // Default answer to a request of a listed code: a broken one is refused with the
    // reason, a whole one gets the code's default answer. Empty for other codes.
    QList<Resposta> resposta(const Quadro& pedido) const;

private:
    TabelaFormatos();
    void adicionar(const QList<FormatosCodigo>& linhas);
    QHash<quint16, FormatosCodigo> m_formatos;
};

// Rows of each request group.
QList<FormatosCodigo> formatosEquipamentos();   // equipment commands, limits, passwords, pending commands
QList<FormatosCodigo> formatosTeclados();       // keypad terminals: Kx61, Zolb, AVL, Kx71, sequences, Wrp8
QList<FormatosCodigo> formatosGeografia();      // routes, areas, points, groups, alert rules, onboard computers
QList<FormatosCodigo> formatosAdministracao();  // logins, command groups, IP profiles, vehicle groups, drivers
QList<FormatosCodigo> formatosTempoDirecao();   // driving-time rules, time clock, holidays, routines
QList<FormatosCodigo> formatosRelatorios();     // reports, spoken route guidance, embedded routes
QList<FormatosCodigo> formatosNotificacoes();   // monitoring-centre notices: history, conclusion, pending list
QList<FormatosCodigo> formatosSessao();         // disconnection and logout records

// A plain 'A' for the requests that nothing else answers; empty for other codes
// (respostas_genericas.cpp).
QList<Resposta> respostaGenerica(const Quadro& pedido);

} // namespace testservice

#endif
