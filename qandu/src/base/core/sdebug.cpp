#include "core/sdebug.h"

#include <QFile>
#include <QTextStream>
#include <QTextCodec>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <vector>

SDebug sdebug;

namespace {
// Source file of the previous call; a header line is written when it changes.
char arquivoAnterior[512] = "";

const uint8_t bits[] = {1, 2, 4, 8, 16, 32, 64};
const char* const descricaoBits[] = {
    ("Debug bit  0(1)  ativo: Entrada e sa\u00ed\u00ad" "da dos m\u00e9todos e fun\u00e7\u00f5es"),
    "Debug bit  1(2)  ativo: Erros encontrados",
    "Debug bit  2(4)  ativo: Manipula\u00e7\u00e3o de Bancos de Dados",
    "Debug bit  3(8)  ativo: Testes",
    "Debug bit 4(16)  ativo: Comunica\u00e7\u00e3o de rede",
    "Debug bit 5(32)  ativo: Escrever em arquivo",
    "Debug bit 6(64)  ativo: Escrever na tela",
};

// Appends src to dst (capacity cap, always terminated), doubling '%' when asked.
void anexar(char* dst, size_t cap, const char* src, bool escaparPercent)
{
    size_t n = std::strlen(dst);
    for (const char* p = src; *p && n + 1 < cap; ++p) {
        if (escaparPercent && *p == '%') {
            if (n + 2 >= cap)
                break;
            dst[n++] = '%';
        }
        dst[n++] = *p;
    }
    dst[n] = '\0';
}

QByteArray expandir(const char* formato, va_list args)
{
    va_list copia;
    va_copy(copia, args);
    int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    if (n <= 0)
        return QByteArray();
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), formato, args);
    return QByteArray(buf.data(), n);
}
} // namespace

SDebug::SDebug()
    : QObject(nullptr), mascara(Tela)
{
}

SDebug::~SDebug() = default;

const char* SDebug::arquivoRelativo(const char* arquivo)
{
    if (!arquivo)
        return "";
    const char* p = std::strstr(arquivo, "qandu/src/");
    if (p)
        return p + 6;
    p = std::strrchr(arquivo, '/');
    return p ? p + 1 : arquivo;
}

QByteArray SDebug::nomeFuncao(const char* prettyFunction)
{
    if (!prettyFunction)
        return QByteArray();
    QByteArray s(prettyFunction);
    int parenteses = s.indexOf('(');
    if (parenteses < 0)
        return s;
    // "operator()" and friends: keep the operator's own parentheses.
    int op = s.lastIndexOf("operator", parenteses);
    if (op >= 0 && parenteses == op + 8 && s.mid(op + 8, 2) == "()")
        parenteses = s.indexOf('(', op + 10);
    QByteArray antes = s.left(parenteses);
    // Drop the return type: the last blank outside template brackets.
    int profundidade = 0;
    int inicio = 0;
    for (int i = antes.size() - 1; i >= 0; --i) {
        char c = antes.at(i);
        if (c == '>')
            ++profundidade;
        else if (c == '<')
            --profundidade;
        else if (c == ' ' && profundidade == 0) {
            inicio = i + 1;
            break;
        }
    }
    QByteArray nome = antes.mid(inicio);
    while (nome.startsWith('*') || nome.startsWith('&'))
        nome.remove(0, 1);
    return nome;
}

void SDebug::iniciaDebug(uint8_t m, const QString& arquivo)
{
    nomeArquivo = arquivo.trimmed();
    mascara = m;

    if ((mascara & Arquivo) && !nomeArquivo.isEmpty()) {
        QFile f(nomeArquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            f.close();
            escreveArquivo(Metodos, QString::fromUtf8("In\u00ed\u00ad" "cio do debug.\n"));
        } else {
            nomeArquivo.clear();
        }
    }

    if (mascara != 0) {
        *this << QStringLiteral("iniciaDebug( )");
        for (size_t i = 0; i < sizeof(bits); ++i)
            if (mascara & bits[i])
                *this << QString::fromUtf8(descricaoBits[i]);
    }
}

void SDebug::log(const char* arquivo, const char* funcao, int linha, uint8_t nivel, const char* formato, ...)
{
    if (!(mascara & (Arquivo | Tela)))
        return;

    char montado[8192];
    char temp[8192];
    montado[0] = '\0';

    const char* nomeFonte = arquivo ? arquivo : "";
    if (std::strncmp(nomeFonte, arquivoAnterior, sizeof(arquivoAnterior) - 1) != 0) {
        anexar(montado, sizeof(montado), "\n", false);
        anexar(montado, sizeof(montado), nomeFonte, true);
        anexar(montado, sizeof(montado), "\n", false);
    }
    std::snprintf(temp, sizeof(temp), "(%.4d) ", linha);
    anexar(montado, sizeof(montado), temp, false);
    std::snprintf(temp, sizeof(temp), "%-35s | ", funcao ? funcao : "");
    anexar(montado, sizeof(montado), temp, true);
    const char* fmt = formato ? formato : "";
    anexar(montado, sizeof(montado), fmt, false);

    va_list args;
    va_start(args, formato);

    if ((mascara & Arquivo) && !nomeArquivo.isEmpty()) {
        va_list copia;
        va_copy(copia, args);
        QByteArray texto = expandir(montado, copia);
        va_end(copia);
        escreveArquivo(nivel, QString::fromLatin1(texto));
    }

    if (mascara & Tela) {
        va_list copia;
        va_copy(copia, args);
        QByteArray texto = expandir(montado, copia);
        va_end(copia);
        size_t n = std::strlen(fmt);
        if (n > 0 && fmt[n - 1] != '\n')
            texto.append('\n');
        QByteArray saida = QString::fromLatin1(texto).toLocal8Bit();
        std::fwrite(saida.constData(), 1, static_cast<size_t>(saida.size()), stdout);
        std::fflush(stdout);
    }
    va_end(args);

    std::strncpy(arquivoAnterior, nomeFonte, sizeof(arquivoAnterior) - 1);
    arquivoAnterior[sizeof(arquivoAnterior) - 1] = '\0';
}

void SDebug::escreveArquivo(uint8_t nivel, const QString& texto)
{
    if (!(mascara & Arquivo) || !(mascara & nivel) || nomeArquivo.isEmpty())
        return;
    QFile f(nomeArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    out << texto;
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n')))
        out << "\n";
    out.flush();
    f.close();
}

SDebug& SDebug::operator<<(const QString& texto)
{
    if (mascara == 0)
        return *this;
    QByteArray latin1 = texto.toLatin1();
    log("src\\sdebug", "SDebug::operator <<", 114, mascara, " %s\n", latin1.constData());
    return *this;
}

namespace {

// The console's encoding is the locale's character set (UTF-8, Latin-1...); the toolkit's own
// local encoding is UTF-8 whatever the locale says. A locale of plain ASCII gets UTF-8.
QByteArray naCodificacaoDoConsole(const QString& texto)
{
    const char* conjunto = nl_langinfo(CODESET);
    QTextCodec* codec = conjunto ? QTextCodec::codecForName(conjunto) : nullptr;
    if (!codec || codec->mibEnum() == 3) // US-ASCII
        return texto.toUtf8();
    return codec->fromUnicode(texto);
}

} // namespace

void SDebug::imprime(const QString& texto)
{
    QByteArray local = naCodificacaoDoConsole(texto);
    local.append('\n');
    std::fwrite(local.constData(), 1, static_cast<size_t>(local.size()), stderr);
    std::fflush(stderr);
}
