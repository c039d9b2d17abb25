#ifndef SFRAMEEVENTOITEMACAOYMR_H
#define SFRAMEEVENTOITEMACAOYMR_H

#include "widgets/sframeeventoitemabstract.h"

// Module or actuation row of the Qb900 embedded actions: four-token item texts, the fourth
// being the mandatory flag.
class sFrameEventoItemAcaoYmr : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemAcaoYmr(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado);
    ~sFrameEventoItemAcaoYmr() override;

    QComboBox* cboObrigatorio = nullptr;

    // Letters whose stored value is the position plus one.
    static bool letraDeslocada(QChar letra);

public slots:
    void cboEventoAtivado(int index, const QString& operador = QString(), const QString& valor = QString()) override;
    void carregar(QString streve) override;
};

#endif // SFRAMEEVENTOITEMACAOYMR_H
