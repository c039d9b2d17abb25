#ifndef TELACARREGANDO_H
#define TELACARREGANDO_H

#include <QLabel>

// The load screen ":main/imagens/loading.png", frameless and centred on the screen. Shown
// without running the event loop (a QSplashScreen's show runs it); a click on it is told.
class TelaCarregando : public QLabel
{
    Q_OBJECT

public:
    explicit TelaCarregando(bool sempreAFrente = false, QWidget* parent = nullptr);

signals:
    void clicada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
};

#endif
