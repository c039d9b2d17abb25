#include "admin/configuracaogrupocomando.h"

namespace configuracaoGrupoComando {

QString novoGrupo()
{
    return QStringLiteral("533 y 1 536 T 0 515 I 120 509 O 0 530 I 60 521 O 0 502 < 60 528 I 30 529 I 15");
}

Leitura ler(const QString& configuracao)
{
    Leitura r;
    const QStringList t = configuracao.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (t.size() <= 4)
        return r;
    r.completa = true;
    r.inicioOperacao = t.at(2).toInt() != 0;
    for (int i = 3; i + 2 < t.size(); i += 3)
        r.acoes << t.mid(i, 3).join(QLatin1Char(' '));
    return r;
}

QString acao(const QString& codigo, const QString& dadoOperador, int indiceOperador, bool comValor,
             const QString& valor)
{
    const uint cod = codigo.toUInt();
    QString tipo = dadoOperador;
    QString v;
    if (cod == 534 || cod == 536) {
        tipo = cod == 534 ? QStringLiteral("121") : QStringLiteral("84");
        v = QString::number(dadoOperador.toUInt());
    } else if (comValor) {
        v = valor.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
    } else {
        v = QString::number(indiceOperador);
    }
    return codigo + QLatin1Char(' ') + tipo + QLatin1Char(' ') + v;
}

QString compor(bool inicioOperacao, const QStringList& acoes)
{
    return (inicioOperacao ? QStringLiteral("533 y 1") : QStringLiteral("533 y 0")) + QLatin1Char(' ')
           + acoes.join(QLatin1Char(' '));
}

} // namespace configuracaoGrupoComando
