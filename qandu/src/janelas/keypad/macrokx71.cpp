#include "keypad/macrokx71.h"

#include <QRegExp>
#include <QStringList>

#include "core/sdebug.h"
#include "keypad/frmmacrokx71.h"

const QString MARCA_LOGOUT_KX71 = QStringLiteral("[especial]L");

namespace {

const QString ALFABETO =
    QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![]\n\r _-/$%");

bool ehUma(QChar c, const char* letras)
{
    for (const char* p = letras; *p; ++p)
        if (c == QLatin1Char(*p))
            return true;
    return false;
}

struct Tipo
{
    uint16_t tipo;
    int funcao; // -1: the body length
};

// Type of a field by the first letter of its body; false for a letter outside the table.
bool tipoCampo(QChar letra, Tipo* t)
{
    switch (letra.toLower().toLatin1()) {
    case 'c': *t = {KX71_TEXTO, -1}; return true;
    case 'n': *t = {KX71_NUMERICO, -1}; return true;
    case 'd': *t = {KX71_DATA, 0}; return true;
    case 'h': *t = {KX71_HORA, 0}; return true;
    case 'f': *t = {KX71_DECIMAL, 0}; return true;
    case 'e': *t = {KX71_CHECAGEM, 0}; return true;
    case 'r': *t = {KX71_SELECAO, 0}; return true;
    case 's': *t = {KX71_SENHA, 5}; return true;
    case 'l': *t = {KX71_LOGIN, 6}; return true;
    case 'o': *t = {KX71_OCULTO, 0}; return true;
    default: return false;
    }
}

// Body of the field opened at i ("[" at i) and the index of its "]" (the text's length when unclosed).
QString corpoCampo(const QString& texto, int i, int* fim)
{
    *fim = texto.indexOf(QLatin1Char(']'), i + 1);
    if (*fim < 0)
        *fim = texto.length();
    return texto.mid(i + 1, *fim - i - 1);
}

QChar primeira(const QString& s)
{
    return s.isEmpty() ? QChar() : s.front();
}

QChar ultima(const QString& s)
{
    return s.isEmpty() ? QChar() : s.back();
}

// Checks of the pieces after each "[" of one line.
QString verificarCampos(const QString& linha, int n)
{
    const QStringList pedacos = linha.split(QLatin1Char('['));
    for (int k = 1; k < pedacos.size(); ++k) {
        const QString& p = pedacos.at(k);
        if (!p.contains(QLatin1Char(']')))
            return frmMacroKx71::tr("Campo mal formado na linha ") + QString::number(n)
                + frmMacroKx71::tr(". Faltando caracter ']' ");
        const QChar c = primeira(p);
        if (ehUma(c, "eE") && p.at(1) != QLatin1Char(']'))
            return frmMacroKx71::tr("Campo checagem mal formado na linha ") + QString::number(n) + QLatin1Char('.');
        if (ehUma(c, "rR") && p.at(1) != QLatin1Char(']'))
            return frmMacroKx71::tr("Campo seleção mal formado na linha ") + QString::number(n) + QLatin1Char('.');
        if (!ehUma(c, "fF"))
            continue;
        const int virgula = p.indexOf(QLatin1Char(','));
        if (virgula < 0)
            return frmMacroKx71::tr("Campo decimal deve ter ví\u00adrgula.");
        if (virgula + 1 >= p.length() || !ehUma(p.at(virgula + 1), "fF"))
            return frmMacroKx71::tr("Campo decimal inválido.");
        const int fecha = p.indexOf(QLatin1Char(']'), virgula);
        const int depois = fecha < 0 ? p.length() - 1 - (virgula + 1) : fecha - virgula - 1;
        if (virgula > 31 || depois > 7)
            return frmMacroKx71::tr(
                "Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví\u00adrgula, e 7 depois.");
    }
    return QString();
}

} // namespace

int contarCamposMacroKx71(const QString& texto)
{
    QRegExp rx(QStringLiteral("(\\[(\\w|\\:|\\,|\\/)*\\])"));
    int n = 0;
    int pos = 0;
    while ((pos = rx.indexIn(texto, pos)) != -1) {
        ++n;
        pos += qMax(1, rx.matchedLength());
    }
    return n;
}

int tamanhoMacroKx71(const QString& nome, const QString& texto)
{
    int tamanho = nome.length();
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        for (const QString& p : linha.split(QLatin1Char('[')))
            tamanho += p.indexOf(QLatin1Char(']')) + 1;
    return tamanho;
}

QString verificarMacroKx71(const QString& nome, const QString& texto)
{
    SDEBUG(1, " %s\n", "verificaMacro()");
    if (nome.isEmpty())
        return frmMacroKx71::tr("A macro não pode ficar sem tí\u00adtulo!");
    const int tamanho = tamanhoMacroKx71(nome, texto);
    if (tamanho > MACROKX71_MAX_CARACTERES)
        return frmMacroKx71::tr("O tamanho máximo da macro deve ser de ") + QString::number(MACROKX71_MAX_CARACTERES)
            + frmMacroKx71::tr(" caracteres. Esta macro está com ") + QString::number(tamanho)
            + frmMacroKx71::tr(" caracteres.");
    if (texto.trimmed().isEmpty())
        return frmMacroKx71::tr("A macro não pode ficar em branco!");
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    if (linhas.size() > MACROKX71_MAX_LINHAS)
        return frmMacroKx71::tr("Número máximo de linhas igual a: ") + QString::number(MACROKX71_MAX_LINHAS);
    for (int i = 0; i < linhas.size(); ++i) {
        if (linhas.at(i).length() > MACROKX71_MAX_COLUNAS)
            return frmMacroKx71::tr("A linha ") + QString::number(i + 1)
                + frmMacroKx71::tr(" excede o número de colunas. Máximo de: ")
                + QString::number(MACROKX71_MAX_COLUNAS);
        const QString erro = verificarCampos(linhas.at(i), i + 1);
        if (!erro.isEmpty())
            return erro;
    }
    if (nome.simplified().isEmpty())
        return frmMacroKx71::tr("Nome inválido!");
    return QString();
}

QString conteudoMacroKx71(const QString& texto)
{
    SDEBUG(1, " %s\n", "conteudo()");
    QString r;
    for (int i = 0; i < texto.length(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('[')) {
            int fim = 0;
            const QString corpo = corpoCampo(texto, i, &fim);
            if (ehUma(primeira(corpo), "eE"))
                r += QLatin1Char('[');
            else if (ehUma(primeira(corpo), "rR"))
                r += QLatin1Char('(');
            r += QString(corpo.length(), QLatin1Char(' '));
            if (fim < texto.length()) {
                if (ehUma(ultima(corpo), "eE"))
                    r += QLatin1Char(']');
                else if (ehUma(ultima(corpo), "rR"))
                    r += QLatin1Char(')');
            }
            i = fim;
        } else if (!ehUma(c, "*|\r")) {
            r += c;
        }
    }
    return r;
}

QList<dadosMacroKx71Campo> camposMacroKx71(const QString& texto, bool logout, uint32_t mtkxoid)
{
    SDEBUG(1, " %s\n", "frmMacroKx71::trataMacro()");
    QList<dadosMacroKx71Campo> campos;
    int coluna = 0;
    int selecao = 0;
    for (int i = 0; i < texto.length(); ++i) {
        if (texto.at(i) != QLatin1Char('[')) {
            ++coluna;
            continue;
        }
        int fim = 0;
        const QString corpo = corpoCampo(texto, i, &fim);
        if (ehUma(primeira(corpo), "eErR"))
            ++coluna;
        const int inicio = coluna;
        coluna += corpo.length();
        if (ehUma(ultima(corpo), "eErR"))
            ++coluna;
        i = fim;
        Tipo t;
        if (corpo.isEmpty() || !tipoCampo(corpo.front(), &t))
            continue;
        SDEBUG(1, " %s\n", "trataMacroCampo()");
        int funcao = t.funcao < 0 ? corpo.length() : t.funcao;
        if (t.tipo == KX71_SELECAO)
            funcao = ++selecao;
        else if (t.tipo == KX71_DECIMAL)
            funcao = calcularCampoDecimal(corpo + QLatin1Char(']'));
        campos << dadosMacroKx71Campo(0, mtkxoid, t.tipo, uint8_t(funcao), uint16_t(inicio),
                                      corpo.front().isUpper() ? 1 : 0);
    }
    if (logout)
        campos << dadosMacroKx71Campo(0, mtkxoid, KX71_LOGOUT, 0, uint16_t(coluna + 1), 1);
    return campos;
}

uint8_t calcularCampoDecimal(QString texto)
{
    SDEBUG(1, "calculaCampoDecimal() texto = %s\n", SDEBUG_TXT(texto));
    texto = texto.simplified();
    if (texto.isEmpty() || !texto.endsWith(QLatin1Char(']')))
        return 0;
    const int virgula = texto.indexOf(QLatin1Char(','));
    if (virgula <= 0)
        return 0;
    texto.chop(1);
    return uint8_t(8 * virgula + (texto.length() - virgula - 1));
}

bool eliminarCarcEspeciais(QString& texto)
{
    SDEBUG(1, " %s\n", "eliminaCarcEspeciais()");
    for (const QChar c : texto) {
        if (!ALFABETO.contains(c)) {
            texto.remove(c);
            return true;
        }
    }
    return false;
}

namespace {

const QString FONTE_LINHA = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");

// One piece of the preview after a "[": its field sample, then the rest.
QString previaCampo(const QString& pedaco)
{
    SDEBUG(1, " %s\n", "tratarTextoCampo()");
    const int fecha = pedaco.indexOf(QLatin1Char(']'));
    if (fecha < 0)
        return pedaco;
    const QString corpo = pedaco.left(fecha);
    const QString resto = pedaco.mid(fecha + 1);
    if (corpo.isEmpty())
        return resto;
    const QChar c = corpo.front();
    const int n = corpo.length();
    QString cor;
    QString amostra;
    switch (c.toLatin1()) {
    case 'c': case 'C': cor = QStringLiteral("red"); amostra = QString(n, c); break;
    case 'n': case 'N': cor = QStringLiteral("blue"); amostra = QString(n, c); break;
    case 'd': case 'D': cor = QStringLiteral("gray"); amostra = c == QLatin1Char('d') ? QStringLiteral("dd/dd/dd") : QStringLiteral("DD/DD/DD"); break;
    case 'h': case 'H': cor = QStringLiteral("green"); amostra = c == QLatin1Char('h') ? QStringLiteral("hh:hh") : QStringLiteral("HH:HH"); break;
    case 'f': case 'F': {
        cor = QStringLiteral("blue");
        amostra = QString(n, c);
        const int virgula = corpo.indexOf(QLatin1Char(','));
        if (virgula >= 0)
            amostra[virgula] = QLatin1Char(',');
        break;
    }
    case 'e': case 'E': cor = QStringLiteral("gray"); amostra = QLatin1Char('[') + c + QLatin1Char(']'); break;
    case 'r': case 'R': cor = QStringLiteral("gray"); amostra = QLatin1Char('(') + c + QLatin1Char(')'); break;
    case 's': case 'S': cor = QStringLiteral("red"); amostra = QString(5, c); break;
    case 'l': case 'L': cor = QStringLiteral("red"); amostra = QString(7, c); break;
    case 'o': cor = QStringLiteral("black"); amostra = QString(n, c); break;
    case 'O': cor = QStringLiteral("black"); amostra = QStringLiteral("O"); break;
    default: amostra = corpo; break;
    }
    return QStringLiteral("</FONT><FONT FACE=\"DejaVu Sans Mono\" SIZE=\"+1\"><tr bgcolor='") + cor
        + QStringLiteral("'><FONT color='") + cor + QStringLiteral("' FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">") + amostra
        + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT><FONT FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">") + resto;
}

} // namespace

QString previaMacroKx71(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('|'));
    t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    QString html = FONTE_LINHA;
    const QStringList pedacos = t.split(QLatin1Char('['));
    if (pedacos.size() > 1)
        for (const QString& p : pedacos)
            html += previaCampo(p);
    else
        html += t;
    html.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + FONTE_LINHA);
    return html + QStringLiteral("</FONT>");
}
