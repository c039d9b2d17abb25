#ifndef MODALBOXES_H
#define MODALBOXES_H

#include <QObject>
#include <QList>
#include <QString>
#include <QMessageBox>
#include <QTimer>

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
    };

    explicit ModalBoxes(QObject* parent = nullptr);
    ~ModalBoxes() override;

    // Answers to give, in order; when the queue is empty boxes are closed with
    // their escape or default button (dialogs are rejected).
    void responder(QMessageBox::StandardButton botao) { respostas.append(botao); }

    const QList<Caixa>& caixas() const { return lista; }
    int quantidade() const { return lista.size(); }
    Caixa ultima() const { return lista.isEmpty() ? Caixa() : lista.last(); }
    void limpar() { lista.clear(); }
    // Waits (event loop running) until at least n boxes were seen.
    bool esperar(int n, int timeoutMs = 5000);

private slots:
    void verificar();

private:
    QTimer timer;
    QList<QMessageBox::StandardButton> respostas;
    QList<Caixa> lista;
};

#endif
