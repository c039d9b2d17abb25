#ifndef EMBARQUEAGUARDE_H
#define EMBARQUEAGUARDE_H

#include <QDialog>

namespace Ui {
class EmbarqueAguarde;
}

// Wait window of a register while the service works on its command. A close request is
// refused until the owner allows it; every showing starts refusing again.
class EmbarqueAguarde : public QDialog
{
    Q_OBJECT
public:
    explicit EmbarqueAguarde(QWidget* parent = nullptr);
    ~EmbarqueAguarde() override;

    void setPermiteFechar(bool valor) { permiteFechar = valor; }
    bool isPermiteFechar() const { return permiteFechar; }
    void setAguardando(bool valor) { aguardando = valor; }
    bool isAguardando() const { return aguardando; }
    void setProgressoVisivel(bool visivel);
    void setProgresso(int valor);
    void setProgressoMaximo(int maximo);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Ui::EmbarqueAguarde* form;
    bool permiteFechar = false;
    bool aguardando = false;
};

#endif // EMBARQUEAGUARDE_H
