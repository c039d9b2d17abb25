#ifndef INDICADORENLACE_H
#define INDICADORENLACE_H

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The status bar's watch over the principal and the event connection: live, waiting,
// silent or lost, the damaged events dropped in the session and the events held back
// behind a burst. A connection that stops being live is told once, with one line for
// the message panel and one alarm; it goes back to live by itself.
class indicadorEnlace : public QWidget
{
    Q_OBJECT

public:
    // The values of supervisaoEnlace::Estado.
    enum Estado { Desligado, Vivo, Aguardando, Silencioso, Perdido };
    enum Conexao { Principal = 0, Eventos = 1 };

    explicit indicadorEnlace(QWidget* parent = nullptr);

    Q_INVOKABLE int estado(int conexao) const;
    Q_INVOKABLE quint64 eventosDescartados() const { return descartadosSessao; }
    Q_INVOKABLE int eventosAtrasados() const { return atrasados; }
    // What the indicator shows for the connection.
    QString texto(int conexao) const;
    // Played once whenever a connection stops being live.
    void setAlarme(std::function<void()> alarme) { this->alarme = std::move(alarme); }

    // Drops in a row closer than this make one burst, told in one line (ms).
    static constexpr int JANELA_DESCARTES_MS = 2000;

public slots:
    // A reading of the connection's watch (supervisaoEnlace::Estado and ::Espera).
    void mudar(int conexao, int estado, int espera, int segundos);
    // A request of the connection was given up: its line goes to the panel, and the
    // connection's next reading, which follows at once, tells no recovery.
    void abandono(int conexao, const QString& linha);
    // The connection failed: lost until it is live again.
    void marcarPerdido(int conexao);
    // Damaged events dropped by the event connection since it was made.
    void descartados(quint64 total);
    void atraso(int eventos);
    // A new login: the session's counts start again.
    void iniciarSessao();

signals:
    void estadoMudou(int conexao, int estado);
    // A line for the message panel (bold when it tells a failure).
    void aviso(const QString& linha, bool falha);

private:
    struct Leitura
    {
        int estado = Desligado;
        int espera = 0;
        int segundos = 0;
    };
    QString nomeConexao(int conexao) const;
    void mostrar();
    void contarDescartes();

    Leitura leituras[2];
    bool abandonoPendente[2] = {false, false};
    QLabel* rotulo = nullptr;
    QTimer* timerDescartes = nullptr;
    std::function<void()> alarme;
    quint64 descartadosBase = 0;
    quint64 descartadosTotal = 0;
    quint64 descartadosSessao = 0;
    quint64 descartadosAvisados = 0;
    int atrasados = 0;
};

#endif // INDICADORENLACE_H
