#include "keypad/layoutzolb.h"

int posicaoTeclaZolb(int tela, int tecla)
{
    return TECLAS_TELA_ZOLB * (tela - 1) + tecla;
}

int posicaoMacroZolb(const QString& macro)
{
    return posicaoTeclaZolb(macro.mid(0, 2).toInt(), macro.mid(2, 2).toInt());
}

QString nomeMacroZolb(const QString& macro)
{
    const int primeiro = macro.indexOf(QLatin1Char(':'));
    if (primeiro < 0)
        return QString();
    const int segundo = macro.indexOf(QLatin1Char(':'), primeiro + 1);
    return segundo < 0 ? QString() : macro.mid(primeiro + 1, segundo - primeiro - 1);
}

QString macroViagemZolb(int tecla, const QString& nome)
{
    return QString::asprintf("01%02d01:", tecla) + nome + QLatin1Char(':') + nome + QStringLiteral("|[0000C000]");
}

QString escreverConfiguracaoZolb(const QStringList& macros)
{
    QString c = QStringLiteral("{ ");
    for (const QString& m : macros)
        if (!m.isEmpty())
            c += QStringLiteral("{ ") + m + QStringLiteral(" } ");
    return c + QLatin1Char('}');
}

QList<macroLayoutZolb> lerConfiguracaoZolb(const QString& configuracao)
{
    QList<macroLayoutZolb> macros;
    for (QString pedaco : configuracao.split(QLatin1Char('{'))) {
        const int fecha = pedaco.indexOf(QLatin1Char('}'));
        pedaco = fecha < 0 ? QString() : pedaco.left(fecha).trimmed();
        if (pedaco.isEmpty())
            continue;
        const int p = posicaoMacroZolb(pedaco);
        if (p < 1 || p > TECLAS_ZOLB)
            continue;
        macros << macroLayoutZolb{p, nomeMacroZolb(pedaco), pedaco};
    }
    return macros;
}
