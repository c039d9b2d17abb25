#ifndef CONFIGURACAOGRUPOCOMANDO_H
#define CONFIGURACAOGRUPOCOMANDO_H

// The configuration string of a command group: "533 y <0|1> " followed by one triple
// (code, type, value) per action, tokens separated by exactly one space.

#include <QString>
#include <QStringList>

namespace configuracaoGrupoComando {

// What a new group starts with.
QString novoGrupo();

struct Leitura
{
    bool completa = false;        // more than four tokens: the flag and the triples were read
    bool inicioOperacao = false;  // third token not 0
    QStringList acoes;            // "code type value", in order; an incomplete triple at the end is dropped
};

// Splits at every single space, empty tokens included.
Leitura ler(const QString& configuracao);

// The triple of one action row. Codes 534 and 536 take the type 121 and 84 and the operator
// entry's datum as value; others take the operator entry's datum as type and either the value
// field (trimmed, spaces written "^") or, with the field hidden, the operator entry's index.
QString acao(const QString& codigo, const QString& dadoOperador, int indiceOperador, bool comValor,
             const QString& valor);

// "533 y 1 " (or "533 y 0 ") and the triples joined by single spaces.
QString compor(bool inicioOperacao, const QStringList& acoes);

} // namespace configuracaoGrupoComando

#endif // CONFIGURACAOGRUPOCOMANDO_H
