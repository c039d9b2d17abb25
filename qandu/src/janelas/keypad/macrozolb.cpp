#include "keypad/macrozolb.h"
#include "keypad/frmmacro.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr int TAMANHO_REGISTRO = 8;
const QString PLACEHOLDER = QStringLiteral("0000C000");
const QString FONTE = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");

QStringList linhasEditor(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('*')).remove(QLatin1Char('|'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

QString registroCampoZolb(const QString& pedaco, int linha, int coluna)
{
    const int fecha = pedaco.indexOf(QLatin1Char(']'));
    if (fecha < 0)
        return QString();
    const QString conteudo = pedaco.left(fecha).trimmed();
    if (conteudo.isEmpty())
        return QString();
    const QChar c = conteudo.at(0);
    const int obrigatorio = c.isUpper() ? 1 : 0;
    QString tipo;
    int tamanho = 0;
    switch (c.toUpper().unicode()) {
    case 'C':
    case 'N':
        tipo = c.toUpper();
        tamanho = conteudo.size();
        break;
    case 'D':
        tipo = QStringLiteral("D");
        tamanho = 8;
        break;
    case 'H':
        tipo = QStringLiteral("H");
        tamanho = 5;
        break;
    default:
        return QString();
    }
    return QString::asprintf("%.2d%.2d", linha, coluna) + tipo + QString::asprintf("%.2d%d", tamanho, obrigatorio);
}

QString comporMacroZolb(const QString& texto, const QString& nome, int pagina, int posicao)
{
    const QStringList linhas = linhasEditor(texto);
    QString registros = QStringLiteral("[");
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (!linha.contains(QLatin1Char('['))) {
            registros += PLACEHOLDER;
            continue;
        }
        int p = 0;
        for (const QString& pedaco : linha.split(QLatin1Char('['))) {
            p = qMax(0, linha.indexOf(QLatin1Char('[') + pedaco, p));
            registros += registroCampoZolb(pedaco, i, p);
            p += qMax(0, pedaco.indexOf(QLatin1Char(']')));
        }
    }
    registros += QLatin1Char(']');

    QString textos;
    for (const QString& linha : linhas) {
        const QStringList pedacos = linha.split(QLatin1Char(']'));
        if (pedacos.size() == 1) {
            textos += linha;
        } else {
            for (int k = 0; k < pedacos.size(); ++k) {
                const QString& pedaco = pedacos.at(k);
                const int abre = pedaco.indexOf(QLatin1Char('['));
                textos += abre < 0 ? pedaco : pedaco.left(abre);
                if (k < pedacos.size() - 2)
                    textos += QLatin1Char('*');
            }
        }
        textos += QLatin1Char('|');
    }
    if (registros == QLatin1String("[]"))
        registros.insert(1, PLACEHOLDER.repeated(textos.count(QLatin1Char('|'))));
    return QString::asprintf("%02d%02d01:", pagina, posicao) + nome + QLatin1Char(':') + textos + registros;
}

QString marcacaoCampoZolb(const QString& tipo, int tamanho, int obrigatorio)
{
    if (tamanho == 0 || tipo.isEmpty())
        return QString();
    const bool maiuscula = obrigatorio != 0;
    if (tipo == QLatin1String("D"))
        return maiuscula ? QStringLiteral("[DD/DD/DD]") : QStringLiteral("[dd/dd/dd]");
    if (tipo == QLatin1String("H"))
        return maiuscula ? QStringLiteral("[HH:HH]") : QStringLiteral("[hh:hh]");
    const QChar letra = tipo == QLatin1String("N") ? QLatin1Char('N') : QLatin1Char('C');
    return QLatin1Char('[') + QString(tamanho, maiuscula ? letra : letra.toLower()) + QLatin1Char(']');
}

macroZolbCarregada carregarMacroZolb(const QString& macro)
{
    macroZolbCarregada m;
    m.pagina = macro.mid(0, 2).toInt();
    m.posicao = macro.mid(2, 2).toInt();
    const int primeiro = macro.indexOf(QLatin1Char(':'));
    const int segundo = primeiro < 0 ? -1 : macro.indexOf(QLatin1Char(':'), primeiro + 1);
    if (segundo >= 0)
        m.nome = macro.mid(primeiro + 1, segundo - primeiro - 1);
    QString resto = segundo < 0 ? QString() : macro.mid(segundo + 1);
    resto.replace(QLatin1Char('*'), QStringLiteral("##"));
    const QStringList partes = resto.split(QLatin1Char('['));
    const QString textos = partes.at(0);
    const QString registros = partes.value(1);

    QString t;
    if (registros.isEmpty()) {
        t = QString(textos).replace(QLatin1Char('|'), QLatin1Char('\n'));
    } else {
        QStringList campos;
        for (int i = 0; i < (registros.size() - 1) / TAMANHO_REGISTRO; ++i)
            campos << registros.mid(i * TAMANHO_REGISTRO, TAMANHO_REGISTRO);
        const QStringList linhas = textos.split(QLatin1Char('|'));
        for (int l = 0; l < linhas.size(); ++l) {
            const int inicio = t.size();
            t += linhas.at(l);
            int feitos = 0;
            for (const QString& r : qAsConst(campos)) {
                if (r.size() != TAMANHO_REGISTRO || r.left(2).toInt() != l)
                    continue;
                const int indice = r.mid(2, 2).toInt() + 2 * feitos + inicio;
                t.insert(indice, marcacaoCampoZolb(r.mid(4, 1), r.mid(5, 2).toInt(), r.mid(7, 1).toInt()));
                ++feitos;
            }
            t += QLatin1Char('\n');
        }
    }
    t.remove(QStringLiteral("##"));
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    m.texto = t;
    return m;
}

int tamanhoMacroZolb(const QString& nome, const QString& texto)
{
    int tamanho = nome.size();
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        for (const QString& pedaco : linha.split(QLatin1Char('[')))
            tamanho += pedaco.indexOf(QLatin1Char(']')) + 1;
    return tamanho;
}

int contarCaracteresZolb(const QString& nome, const QString& texto)
{
    static const QRegularExpression campo(QStringLiteral("(\\[[^\\[\\]]+\\])"));
    int n = nome.size();
    auto it = campo.globalMatch(texto);
    while (it.hasNext())
        n += it.next().capturedLength() - 2;
    return n;
}

QString verificarMacroZolb(const QString& nome, const QString& texto)
{
    const int tamanho = tamanhoMacroZolb(nome, texto);
    if (tamanho > LIMITE_CARACTERES_ZOLB)
        return frmMacro::tr("O tamanho máximo da macro deve ser de ") + QString::number(LIMITE_CARACTERES_ZOLB)
               + frmMacro::tr(" caracteres. Esta macro está com ") + QString::number(tamanho)
               + frmMacro::tr(" caracteres.");
    if (texto.trimmed().isEmpty())
        return frmMacro::tr("A macro não pode ficar em branco!");
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    if (linhas.size() > LINHAS_MACRO_ZOLB)
        return frmMacro::tr("Número máximo de linhas igual a: ") + QString::number(LINHAS_MACRO_ZOLB);
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (linha.size() > COLUNAS_MACRO_ZOLB)
            return frmMacro::tr("A linha ") + QString::number(i + 1)
                   + frmMacro::tr(" excede o número de colunas. Máximo de: ") + QString::number(COLUNAS_MACRO_ZOLB);
        const QStringList pedacos = linha.split(QLatin1Char('['));
        for (int k = 1; k < pedacos.size(); ++k)
            if (!pedacos.at(k).contains(QLatin1Char(']')))
                return frmMacro::tr("Campo mal formado na linha ") + QString::number(i + 1)
                       + frmMacro::tr(". Faltando caracter ']' ");
    }
    if (nome.simplified().isEmpty())
        return frmMacro::tr("Nome inválido!");
    return QString();
}

QString filtrarCaracteresZolb(const QString& texto)
{
    static const QString permitidos = QStringLiteral(",.;:?![]\n\r _-/$%");
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
                        || permitidos.contains(c);
        if (!ok)
            return QString(texto).remove(c);
    }
    return texto;
}

QString quebrarLinhasZolb(const QString& texto)
{
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        if (linha.size() > COLUNAS_MACRO_ZOLB)
            linha.insert(COLUNAS_MACRO_ZOLB, QLatin1Char('\n'));
    return linhas.join(QLatin1Char('\n'));
}

QString previaCampoZolb(const QString& pedaco)
{
    const int fecha = pedaco.indexOf(QLatin1Char(']'));
    if (fecha < 0)
        return pedaco;
    const QString conteudo = pedaco.left(fecha);
    const QString resto = pedaco.mid(fecha + 1);
    if (conteudo.isEmpty())
        return resto;
    QString cor;
    QString letras;
    const QChar c = conteudo.at(0);
    switch (c.unicode()) {
    case 'C':
    case 'c':
        cor = QStringLiteral("red");
        letras = QString(conteudo.size(), c);
        break;
    case 'N':
    case 'n':
        cor = QStringLiteral("blue");
        letras = QString(conteudo.size(), c);
        break;
    case 'D':
        cor = QStringLiteral("gray");
        letras = QStringLiteral("DD/DD/DD");
        break;
    case 'd':
        cor = QStringLiteral("gray");
        letras = QStringLiteral("dd/dd/dd");
        break;
    case 'H':
        cor = QStringLiteral("green");
        letras = QStringLiteral("HH:HH");
        break;
    case 'h':
        cor = QStringLiteral("green");
        letras = QStringLiteral("hh:hh");
        break;
    default:
        letras = conteudo;
    }
    return QStringLiteral("</FONT>") + FONTE + QStringLiteral("<tr bgcolor='") + cor
           + QStringLiteral("'><FONT color='") + cor + QStringLiteral("' FACE=\"Courier\" SIZE=\"+1\">") + letras
           + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + FONTE + resto;
}

QString previaMacroZolb(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('*')).remove(QLatin1Char('|')).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QStringList pedacos = t.split(QLatin1Char('['));
    QString corpo;
    if (pedacos.size() > 1) {
        for (const QString& p : pedacos)
            corpo += previaCampoZolb(p);
    } else {
        corpo = t;
    }
    corpo.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + FONTE);
    return FONTE + corpo + QStringLiteral("</FONT>");
}
