#include "state/inicializacao.h"

#include "state/cliconf.h"
#include "core/sdebug.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#if defined(__GLIBC__)
#include <fcntl.h>
#include <malloc.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace inicializacao {

void fixarFusoDoSistema()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
namespace {

// True when the system gives huge pages only to the memory that asks for them.
bool paginasGrandesSoPedidas()
{
    const int fd = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char texto[128] = {};
    const ssize_t lidos = read(fd, texto, sizeof(texto) - 1);
    close(fd);
    return lidos > 0 && std::strstr(texto, "[madvise]") != nullptr;
}

// The path the program was started by, when the system ran the program itself and that
// path still names the running file; empty otherwise: started through the dynamic loader
// (the running file is then the loader, with no interpreter of its own), through a
// descriptor, or the file replaced since. Starting again by that path keeps the process's
// name as it was (the system names it after the path, a symbolic link's name included).
std::string caminhoDoPrograma()
{
    if (getauxval(AT_BASE) == 0)
        return std::string();
    const char* caminho = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    struct stat iniciado = {};
    struct stat emExecucao = {};
    if (!caminho || !*caminho || stat(caminho, &iniciado) != 0 || stat("/proc/self/exe", &emExecucao) != 0
        || iniciado.st_dev != emExecucao.st_dev || iniciado.st_ino != emExecucao.st_ino)
        return std::string();
    return caminho;
}

} // namespace
#endif

void reterMemoriaLiberada(char* argv[])
{
#if defined(__GLIBC__)
    // Blocks under 32 MB (the largest the allocator allows) come from the heap; up to
    // 256 MB free at its top stay there.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#if !defined(__SANITIZE_ADDRESS__)
    // The allocator reads its settings only as the process starts.
    const char* const ajuste = "glibc.malloc.hugetlb=1";
    const char* atuais = std::getenv("GLIBC_TUNABLES");
    if (!argv || !argv[0] || (atuais && std::strstr(atuais, "glibc.malloc.hugetlb")) || !paginasGrandesSoPedidas())
        return;
    const std::string programa = caminhoDoPrograma();
    if (programa.empty())
        return;
    const std::string antes = atuais ? std::string(atuais) : std::string();
    const std::string novos = antes.empty() ? std::string(ajuste) : antes + ':' + ajuste;
    setenv("GLIBC_TUNABLES", novos.c_str(), 1);
    execv(programa.c_str(), argv);
    // Not started again: goes on as it is.
    if (atuais)
        setenv("GLIBC_TUNABLES", antes.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
#endif
#else
    Q_UNUSED(argv)
#endif
}

QString textoVersao()
{
    return QString::fromUtf8("qandu vers\u00e3o %1.%2.%3%4").arg(4).arg(31).arg(1).arg(QString());
}

QString textoAjuda()
{
    return QStringLiteral(" -h, --help\t")
        + QApplication::translate("QApplication", "Exibe a ajuda")
        + QStringLiteral("\n -v, --versao\t")
        + QApplication::translate("QApplication", "Exibe a vers\u00e3o")
        + QStringLiteral("\n -a, --arquivo\t")
        + QApplication::translate("QApplication", "Arquivo a ser usado para escrever o log")
        + QStringLiteral("\n -p, --porta\t")
        + QApplication::translate("QApplication", "Porta de conex\u00e3o no servidor")
        + QStringLiteral("\n -d, --debug\t")
        + QApplication::translate("QApplication",
              "Inicia debug:\n\t(1): Entrada e sa\u00ed\u00ad" "da dos m\u00e9todos e fun\u00e7\u00f5" "es\n"
              "\t(2): Erros encontrados\n\t(4): Manipula\u00e7\u00e3o de Bancos de Dados\n\t(8): Testes\n"
              "\t(16): Comunica\u00e7\u00e3o de rede\n\t(32): Escrever em arquivo\n\t(64): Escrever na tela\n");
}

namespace {
// Index (above 0) of the first argument equal to one of the names, or -1.
int acharOpcao(const QStringList& args, std::initializer_list<const char*> nomes)
{
    for (int i = 1; i < args.size(); ++i)
        for (const char* n : nomes)
            if (args.at(i) == QLatin1String(n))
                return i;
    return -1;
}
} // namespace

int opcaoQueSoImprime(const QStringList& args)
{
    if (acharOpcao(args, {"--versao", "--version", "-v"}) > 0) {
        SDebug::imprime(textoVersao());
        return 0;
    }
    if (acharOpcao(args, {"--help", "-h"}) > 0) {
        SDebug::imprime(textoAjuda());
        return 0;
    }
    return -1;
}

int processarLinhaComando(const QStringList& args, cliConf* conf, uint8_t* mascara, QString* arquivo)
{
    const int fim = opcaoQueSoImprime(args);
    if (fim >= 0)
        return fim;

    *mascara = 0;
    int i = acharOpcao(args, {"--debug", "-d"});
    if (i > 0) {
        if (i + 1 < args.size())
            *mascara = static_cast<uint8_t>(args.at(i + 1).toUInt() & 0xFFu);
        if (*mascara < 1) {
            SDebug::imprime(QApplication::translate("QApplication", "Erro de sintaxe."));
            return 1;
        }
    }

    i = acharOpcao(args, {"--arquivo", "-a"});
    if (i > 0) {
        if (i + 1 < args.size())
            *arquivo = args.at(i + 1);
        QFile f(*arquivo);
        const bool aberto = !arquivo->isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Text);
        if (!aberto) {
            const int codigo = arquivo->isEmpty() ? int(QFileDevice::OpenError) : int(f.error());
            SDebug::imprime(QApplication::translate("QApplication", "Arquivo inv\u00e1lido."));
            SDebug::imprime(QString::number(codigo));
            return 1;
        }
        f.close();
    }

    i = acharOpcao(args, {"--porta", "-p"});
    if (i > 0 && i + 1 < args.size())
        conf->setPorta(args.at(i + 1));

    return -1;
}

bool hostProxyValido(const QString& host)
{
    // Host names, IPv4 and bracketed or bare IPv6 addresses only.
    static const QRegularExpression padrao(QStringLiteral("^(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9.:_-]+)$"));
    return !host.isEmpty() && host.size() <= 253 && !host.startsWith(QLatin1Char('-'))
        && padrao.match(host).hasMatch();
}

bool configurarProxyWebEngine(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janProxy"));
    const bool habilitado = settings.value(QStringLiteral("habilitado"), false).toBool();
    const QString host = settings.value(QStringLiteral("host"), QString()).toString();
    const uint16_t porta = static_cast<uint16_t>(settings.value(QStringLiteral("porta"), QStringLiteral("0")).toUInt());
    settings.endGroup();

    if (!habilitado || host.isEmpty() || porta == 0)
        return false;
    if (!hostProxyValido(host)) {
        SDEBUG(2, " %s\n", "proxy ignorado: host invalido");
        return false;
    }
    const QString flags = QStringLiteral("--proxy-server=%1:%2").arg(host).arg(porta);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.toUtf8());
    return true;
}

QLocale escolherLocale(cliConf* conf, bool reinicio, QSettings& settings)
{
    if (!reinicio)
        conf->setIdioma(settings.value(QStringLiteral("regiaoIdioma/idioma"), QString()).toString());

    if (conf->getIdioma().isEmpty()) {
        QLocale sistema = QLocale::system();
        if (sistema.language() == QLocale::Spanish)
            conf->setIdioma(QStringLiteral("es_AR"));
        return sistema;
    }
    return QLocale(conf->getIdioma());
}

} // namespace inicializacao
