#ifndef NAVEGADOR_H
#define NAVEGADOR_H

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QObject;
class QProcess;

// Starting a browser window: the desktop's default browser, the programs to try for
// it, a start without a shell (detached, or watched by its owner), and the desktop's
// handler as the last resort. The three system calls can be replaced (tests record
// them instead).
class Navegador
{
public:
    using Lancador = std::function<bool(const QString& programa, const QStringList& argumentos)>;
    using ConsultaPadrao = std::function<QString()>;
    using AbridorUrl = std::function<bool(const QUrl& url)>;

    // Desktop id of the default web browser ("firefox.desktop"), in lower case; empty when unknown.
    static QString padrao();
    // Programs to try, in order, for a default-browser id.
    static QStringList programasPara(const QString& idPadrao);
    // Starts the program with the arguments as given; true when it started. Without dono
    // it starts detached; with dono it starts as dono's child *processo, which ends the
    // program when it goes (asked first, then killed). A replacement launcher answers for
    // the start and leaves *processo null: nothing to watch.
    static bool iniciar(const QString& programa, const QStringList& argumentos, QObject* dono = nullptr,
                        QProcess** processo = nullptr);
    // Hands the link to the desktop's handler: xdg-open when it is on the search path, else
    // the toolkit's. False when none could be started; falhou runs later (not after
    // contexto is gone) when xdg-open ends without having opened it.
    static bool abrirUrl(const QUrl& url, QObject* contexto = nullptr, std::function<void()> falhou = {});

    // Arguments of an application window showing the page: "--app=<page>" and the
    // switches of a bare, throw-away window.
    static QStringList argumentosApp(const QUrl& pagina);
    // Writes a new file readable by the user only (0600); fails when it already exists
    // and leaves nothing behind when the write fails.
    static bool gravarPrivado(const QString& caminho, const QByteArray& dados, QString* erro);

    // Replacements; an empty function brings the system's back.
    static void setLancador(Lancador lancador);
    static void setConsultaPadrao(ConsultaPadrao consulta);
    static void setAbridorUrl(AbridorUrl abridor);

    // The system's query: the answer of "xdg-settings get default-web-browser" (asked on the
    // first call, without a wait, and kept), else mimeapps.list.
    static QString consultarSistema();
    // The http handler of a mimeapps.list text (its first entry), empty when none.
    static QString lerMimeapps(const QString& texto);
};

#endif
