#ifndef MODALBOXES_H
#define MODALBOXES_H

#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

class QDialog;

// Watches for modal message boxes and dialogs while a test runs, records their
// title and text, and answers them so the code under test never hangs.
class ModalBoxes : public QObject
{
    Q_OBJECT
public:
    struct Caixa {
        QString classe;   // class name of the widget
        QString titulo;   // window title
        QString texto;    // message text (QMessageBox) or empty
        QString informativo;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QStringList botoes;  // texts of the message box's buttons, in order
    };

    explicit ModalBoxes(QObject* parent = nullptr);
    ~ModalBoxes() override;

    // Answers to give, in order; when the queue is empty boxes are closed with
    // their escape or default button (dialogs are rejected).
    void responder(QMessageBox::StandardButton botao) { respostas.append({botao, QString()}); }
    // Presses the button of the next message box whose text is this one ("&Sim"); a
    // box without such a button is closed as when no answer is queued.
    void responder(const QString& textoBotao) { respostas.append({QMessageBox::NoButton, textoBotao}); }
    // Handlers for the next dialogs that are not message boxes, in order; a dialog with no
    // handler queued is rejected. A handler that leaves its dialog open (a click deferred with
    // QTimer::singleShot, so that boxes the click opens can be answered) is not handed that
    // dialog again until a message box has shown over it.
    void aoAbrir(std::function<void(QDialog*)> tratador) { tratadores.append(std::move(tratador)); }
    int pendentes() const { return respostas.size() + tratadores.size(); }
    // Holds the next message box open, recorded once it shows, until ate() returns true
    // (asked at every look), then answers it as any other.
    void segurar(std::function<bool()> ate) { segurarAte = std::move(ate); }
    // How often open boxes are looked for (10 ms unless changed; 0: whenever the event loop is idle).
    void intervalo(int ms) { timer.setInterval(ms); }

    const QList<Caixa>& caixas() const { return lista; }
    int quantidade() const { return lista.size(); }
    Caixa ultima() const { return lista.isEmpty() ? Caixa() : lista.last(); }
    void limpar() { lista.clear(); }
    // Waits (event loop running) until at least n boxes were seen.
    bool esperar(int n, int timeoutMs = 5000);

protected:
    // A handed dialog that hides is handed anew when it shows again, even between two looks.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void verificar();

private:
    QTimer timer;
    struct Resposta {
        QMessageBox::StandardButton botao;
        QString texto;
    };
    QList<Resposta> respostas;
    QList<std::function<void(QDialog*)>> tratadores;
    QList<QPointer<QDialog>> entregues;   // open dialogs already handed to a handler
    QList<QPointer<QWidget>> adiados;     // splash dialogs seen once, answered from the next look
    QList<Caixa> lista;
    std::function<bool()> segurarAte;
    QPointer<QMessageBox> segura;   // the box held, already recorded
};

#endif
