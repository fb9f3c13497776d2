#include "Services/ConcreteServices/Advertisement/AdvertisementServiceController.h"
