// Written by tools/zoo/draw-animals: each animal's pieces and their centres in units on the board.
{
  Cow: [
    {
      part: 'Cow_1',
      x: -1.045,
      y: 0.484,
    },
    {
      part: 'Cow_2',
      x: 1.037,
      y: 0.06,
    },
    {
      part: 'Cow_3',
      x: -0.365,
      y: -1.216,
    },
    {
      part: 'Cow_4',
      x: 1.275,
      y: -1.216,
    },
  ],
  Sheep: [
    {
      part: 'Sheep_1',
      x: -1.131,
      y: 0.297,
    },
    {
      part: 'Sheep_2',
      x: 1.037,
      y: 0.263,
    },
    {
      part: 'Sheep_3',
      x: -0.229,
      y: -1.216,
    },
    {
      part: 'Sheep_4',
      x: 1.224,
      y: -1.216,
    },
  ],
  Rabbit: [
    {
      part: 'Rabbit_1',
      x: -0.612,
      y: 0.544,
    },
    {
      part: 'Rabbit_2',
      x: 1.122,
      y: -0.263,
    },
    {
      part: 'Rabbit_3',
      x: 0.068,
      y: -1.352,
    },
    {
      part: 'Rabbit_4',
      x: 1.326,
      y: -1.283,
    },
  ],
  Pig: [
    {
      part: 'Pig_1',
      x: -0.952,
      y: 0.416,
    },
    {
      part: 'Pig_2',
      x: 0.995,
      y: 0.06,
    },
    {
      part: 'Pig_3',
      x: -0.093,
      y: -1.216,
    },
    {
      part: 'Pig_4',
      x: 1.173,
      y: -1.198,
    },
  ],
  Elephant: [
    {
      part: 'Elephant_1',
      x: -0.961,
      y: 0.229,
    },
    {
      part: 'Elephant_2',
      x: 1.437,
      y: 0.289,
    },
    {
      part: 'Elephant_3',
      x: 0.365,
      y: -1.198,
    },
    {
      part: 'Elephant_4',
      x: 1.683,
      y: -1.165,
    },
  ],
  Panda: [
    {
      part: 'Panda_1',
      x: 0.493,
      y: 0.799,
    },
    {
      part: 'Panda_2',
      x: 1.454,
      y: -0.646,
    },
    {
      part: 'Panda_3',
      x: -0.136,
      y: -0.68,
    },
    {
      part: 'Panda_4',
      x: 0.425,
      y: -1.564,
    },
  ],
  Tiger: [
    {
      part: 'Tiger_1',
      x: -1.037,
      y: 0.349,
    },
    {
      part: 'Tiger_2',
      x: 1.139,
      y: 0.212,
    },
    {
      part: 'Tiger_3',
      x: 0.196,
      y: -1.181,
    },
    {
      part: 'Tiger_4',
      x: 1.352,
      y: -1.165,
    },
  ],
  Bear: [
    {
      part: 'Bear_1',
      x: -0.986,
      y: 0.433,
    },
    {
      part: 'Bear_2',
      x: 1.054,
      y: 0.178,
    },
    {
      part: 'Bear_3',
      x: 0.17,
      y: -1.198,
    },
    {
      part: 'Bear_4',
      x: 1.36,
      y: -1.181,
    },
  ],
  Dog: [
    {
      part: 'Dog_1',
      x: -0.952,
      y: 0.212,
    },
    {
      part: 'Dog_2',
      x: 1.156,
      y: 0.076,
    },
    {
      part: 'Dog_3',
      x: 0.093,
      y: -1.232,
    },
    {
      part: 'Dog_4',
      x: 1.266,
      y: -1.198,
    },
  ],
  Cat: [
    {
      part: 'Cat_1',
      x: -0.918,
      y: 0.399,
    },
    {
      part: 'Cat_2',
      x: 1.317,
      y: 0.204,
    },
    {
      part: 'Cat_3',
      x: 0.17,
      y: -1.266,
    },
    {
      part: 'Cat_4',
      x: 1.232,
      y: -1.232,
    },
  ],
  Parrot: [
    {
      part: 'Parrot_1',
      x: -0.17,
      y: 0.799,
    },
    {
      part: 'Parrot_2',
      x: 0.629,
      y: -0.391,
    },
    {
      part: 'Parrot_3',
      x: -0.221,
      y: -0.433,
    },
    {
      part: 'Parrot_4',
      x: 0.587,
      y: -1.445,
    },
  ],
  Hamster: [
    {
      part: 'Hamster_1',
      x: 0.612,
      y: 0.323,
    },
    {
      part: 'Hamster_2',
      x: 1.334,
      y: -0.841,
    },
    {
      part: 'Hamster_3',
      x: -0.119,
      y: -0.867,
    },
    {
      part: 'Hamster_4',
      x: 0.518,
      y: -1.538,
    },
  ],
}
