#include <QApplication>
#include <QLibraryInfo>
#include <QNetworkProxy>
#include <QSettings>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/languagehelper.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"

namespace {

// Longest time the windows take to come down after the exit; counted from the operator's
// "Sim" when there was one, so that the process ends within 3 s of it.
constexpr int PRAZO_SAIDA_MS = 3000;
constexpr int PRAZO_DESDE_CONFIRMACAO_MS = 2500;

} // namespace

int main(int argc, char* argv[])
{
    inicializacao::fixarFusoDoSistema();
    // The locale from the start, as the application object would set it: the command line
    // is read and the console written in its encoding from the first text on.
    std::setlocale(LC_ALL, "");
    {
        // Version and help print before anything needs a display.
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        const int fim = inicializacao::opcaoQueSoImprime(args);
        if (fim >= 0)
            return fim;
    }
    inicializacao::reterMemoriaLiberada(argv);

    // Program folder: the text before the last separator of the first argument.
    QString programa = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    QString diretorioPrograma = programa.left(programa.lastIndexOf(QLatin1Char('/')));

    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QCoreApplication::removeLibraryPath(plugins);
    QCoreApplication::addLibraryPath(plugins);
    if (!diretorioPrograma.isEmpty())
        QCoreApplication::addLibraryPath(diretorioPrograma);

    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    cliConf conf;

    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    // Seconds a connection waits for the rest of a frame before it is taken as lost.
    const int prazoQuadro = settings.value(QStringLiteral("janConfig/prazoQuadro"), 0).toInt();
    if (prazoQuadro > 0)
        tcpClient::setPrazoQuadroPadrao(prazoQuadro * 1000);
    // Seconds without a frame before a connection is shown silent; 0 turns the watch off.
    const QVariant silencio = settings.value(QStringLiteral("janConfig/limiteSilencio"));
    inicializacao::configurarProxyWebEngine(settings);

    Q_INIT_RESOURCE(qandu);
    Q_INIT_RESOURCE(translations);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qandu"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/imagens/qandu.png")));

    conf.codigoMarca = cliConf::MARCA_VORLAK;
    conf.setVersaoMaior(4);
    conf.setVersaoMenor(31);
    conf.setVersaoRevisao(1);
    conf.setVersaoCompilacao(1);

    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));

    uint8_t mascara = 0;
    QString arquivo;
    int fim = inicializacao::processarLinhaComando(QCoreApplication::arguments(), &conf, &mascara, &arquivo);
    if (fim >= 0)
        return fim;

    sdebug.iniciaDebug(mascara, arquivo);
    if (sdebug.ativo())
        sdebug.log("src\\main", "main", 163, 8, " iniciou o debug\n");
    if (silencio.isValid()) {
        // The principal's limit is never under its keep-alive period and a margin: it would
        // turn silent between two of its own keep-alives (the event connection keeps it).
        const int ms = qMax(0, silencio.toInt()) * 1000;
        if (ms > 0 && ms < tcpClient::pisoLimiteSilencio() && sdebug.ativo())
            sdebug.log("src\\main", "main", __LINE__, 8,
                       " janConfig/limiteSilencio %d s: elevado a %d s na conexão principal\n", ms / 1000,
                       tcpClient::pisoLimiteSilencio() / 1000);
        tcpClient::setLimiteSilencioPadrao(ms);
    }

    frmMain* janela = nullptr;
    bool reinicio = false;
    int resultado = 0;
    for (;;) {
        delete janela;
        janela = nullptr;

        QLocale locale = inicializacao::escolherLocale(&conf, reinicio, settings);
        LanguageHelper idioma(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
        locale = LanguageHelper::supportedLocale(locale);
        if (!idioma.installTranslators(locale))
            SDebug::imprime(QApplication::translate("QApplication", "Erro ao carregar o arquivo de idioma para o locale: %1")
                                .arg(locale.name()));
        QLocale::setDefault(locale);

        janela = new frmMain(&conf, &app, nullptr, Qt::WindowFlags());
        if (janela->falhouBd()) {
            // The cache could not be created: the box was shown, the program ends.
            resultado = 1;
            break;
        }
        janela->habilitarChat(true);
        janela->showMaximized();
        resultado = app.exec();
        if (resultado != inicializacao::CODIGO_REINICIO)
            break;
        reinicio = true;
    }

    // The exit was confirmed and the logoff sent: taking the windows down must not keep the
    // process, and with it the service's view of a live operator, alive.
    const qint64 desdeSaida = janela ? janela->msDesdeSaida() : -1;
    const qint64 prazo =
        desdeSaida >= 0 ? qMax<qint64>(0, PRAZO_DESDE_CONFIRMACAO_MS - desdeSaida) : qint64(PRAZO_SAIDA_MS);
    // A thread of its own: the GUI thread is busy taking the windows down meanwhile.
    std::thread([resultado, prazo] {
        std::this_thread::sleep_for(std::chrono::milliseconds(prazo));
        std::fflush(nullptr);
        std::_Exit(resultado);
    }).detach();
    delete janela;
    if (sdebug.ativo())
        sdebug.log("src\\main", "main", 208, 8, " %s\n", "fechando!");
    return resultado;
}
