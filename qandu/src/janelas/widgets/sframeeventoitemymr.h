#ifndef SFRAMEEVENTOITEMYMR_H
#define SFRAMEEVENTOITEMYMR_H

#include "widgets/sframeeventoitemabstract.h"

class sFrameEventoItemYmr : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemYmr(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado);
    ~sFrameEventoItemYmr() override;

    // Time-zone id of the rule, shown beside a time of day.
    void setTexto(QString texto);
    QString getTexto() const { return texto; }

public slots:
    void cboEventoAtivado(int index, const QString& operador = QString(), const QString& valor = QString()) override;
    void carregar(QString streve) override;

private:
    QString texto;
};

#endif // SFRAMEEVENTOITEMYMR_H
